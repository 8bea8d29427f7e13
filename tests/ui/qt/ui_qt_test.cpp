// The dialog layer's Qt realisation on the program's templates, on Qt's
// offscreen platform: every control made from its template with its id,
// kind, text and geometry; data exchange with multi-line edits and radio
// groups; modal runs, command routing and the tab order.

#include "platform/qt/common/qt_text.h"
#include "resources/dialog_ids.h"
#include "support/dialog_widgets.h"
#include "support/modal_driver.h"
#include "support/typed_text.h"
#include "ui/accessible_names.h"
#include "ui/data_exchange.h"
#include "ui/dialog.h"
#include "ui/qt/group_frame.h"
#include "ui/qt/picture_view.h"
#include "ui/qt/qt_dialog_units.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qx::ui {
namespace {

using res::ControlKind;

constexpr int kAllDialogs[] = {res::kDialogAbout,       res::kDialogReport,   res::kDialogIdentity,
                               res::kDialogStartNotice, res::kDialogProgress, res::kDialogMailNotice,
                               res::kDialogBusy,        res::kDialogCaptureNotice, res::kDialogViewer};

// A dialog with no data of its own: what the template alone gives.
class TemplateDialog final : public CDialog {
public:
    explicit TemplateDialog(int id) : CDialog(id) {}
};

// The widget of a control: by id, or for a control without id by its kind
// and text.
QWidget* ControlWidget(const CDialog& dialog, const res::ControlTemplate& control)
{
    if (control.id != res::kNoId) return test::Item(dialog, control.id);
    const QString text = FromUtf8(control.text);
    for (QWidget* child : test::WindowOf(dialog)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control.kind == ControlKind::GroupBox) {
            if (auto* frame = qobject_cast<GroupFrame*>(child); frame && frame->Title() == text) return frame;
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            const bool icon = control.kind == ControlKind::Icon;
            if (icon ? !label->pixmap().isNull() : label->text() == text) return label;
        }
    }
    return nullptr;
}

bool IsText(ControlKind kind)
{
    return kind == ControlKind::StaticText || kind == ControlKind::AutoCheckBox ||
           kind == ControlKind::AutoRadioButton;
}

void ExpectKindAndText(const res::ControlTemplate& control, QWidget* widget, const std::string& where)
{
    const QString text = FromUtf8(control.text);
    const bool has = [&](std::uint32_t style) { return (control.style & style) != 0; }(res::kStyleDisabled);
    EXPECT_EQ(widget->isEnabled(), !has) << where;
    switch (control.kind) {
    case ControlKind::Icon:
        ASSERT_NE(qobject_cast<QLabel*>(widget), nullptr) << where;
        EXPECT_EQ(qobject_cast<QLabel*>(widget)->pixmap().size(), QSize(32, 32)) << where;
        break;
    case ControlKind::StaticText:
        ASSERT_NE(qobject_cast<QLabel*>(widget), nullptr) << where;
        EXPECT_EQ(qobject_cast<QLabel*>(widget)->text(), text) << where;
        break;
    case ControlKind::GroupBox:
        ASSERT_NE(qobject_cast<GroupFrame*>(widget), nullptr) << where;
        break;
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = qobject_cast<QPushButton*>(widget);
        ASSERT_NE(button, nullptr) << where;
        EXPECT_EQ(button->text(), text) << where;
        EXPECT_EQ(button->isDefault(), control.kind == ControlKind::DefPushButton) << where;
        break;
    }
    case ControlKind::AutoCheckBox:
        ASSERT_NE(qobject_cast<QCheckBox*>(widget), nullptr) << where;
        EXPECT_EQ(qobject_cast<QCheckBox*>(widget)->text(), text) << where;
        break;
    case ControlKind::AutoRadioButton:
        ASSERT_NE(qobject_cast<QRadioButton*>(widget), nullptr) << where;
        EXPECT_EQ(qobject_cast<QRadioButton*>(widget)->text(), text) << where;
        break;
    case ControlKind::Edit:
        if ((control.style & res::kStyleMultiline) != 0) {
            auto* edit = qobject_cast<QPlainTextEdit*>(widget);
            ASSERT_NE(edit, nullptr) << where;
            EXPECT_EQ(edit->isReadOnly(), (control.style & res::kStyleReadOnly) != 0) << where;
        } else {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            ASSERT_NE(edit, nullptr) << where;
            EXPECT_EQ(edit->isReadOnly(), (control.style & res::kStyleReadOnly) != 0) << where;
        }
        break;
    case ControlKind::ListBox: break;
    case ControlKind::Picture:
        ASSERT_NE(qobject_cast<PictureView*>(widget), nullptr) << where;
        EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus) << where;
        break;
    case ControlKind::ProgressBar: {
        auto* bar = qobject_cast<QProgressBar*>(widget);
        ASSERT_NE(bar, nullptr) << where;
        EXPECT_EQ(bar->minimum(), 0) << where;
        EXPECT_EQ(bar->maximum(), 100) << where;
        break;
    }
    }
}

TEST(DialogTemplates, EveryControlIsMadeAtItsPlaceWithItsKindAndText)
{
    for (int id : kAllDialogs) {
        TemplateDialog dialog(id);
        ASSERT_TRUE(dialog.Create()) << id;
        const res::DialogTemplate& data = *dialog.Template();
        const BaseUnits units = dialog.Units();
        EXPECT_GT(units.cx, 0);
        EXPECT_GT(units.cy, 0);
        EXPECT_EQ(test::WindowOf(dialog)->size(), ToQRect(MapDialogRect(res::DialogRect{0, 0, data.rect.cx, data.rect.cy}, units)).size())
            << id;
        EXPECT_EQ(test::WindowOf(dialog)->windowTitle(), FromUtf8(data.caption)) << id;
        const QRect client = test::WindowOf(dialog)->rect();

        for (const res::ControlTemplate& control : data.controls) {
            const std::string where = std::to_string(id) + " / " + std::to_string(control.id) + " " +
                                      std::string(control.text);
            QWidget* widget = ControlWidget(dialog, control);
            ASSERT_NE(widget, nullptr) << where;
            ExpectKindAndText(control, widget, where);

            const QRect area = ToQRect(MapDialogRect(control.rect, units));
            const QRect placed = widget->geometry();
            if (!IsText(control.kind)) {
                EXPECT_EQ(placed, area) << where;
                continue;
            }
            // A text keeps its line and grows only as far as its text needs.
            EXPECT_EQ(placed.top(), area.top()) << where;
            EXPECT_EQ(placed.height(), area.height()) << where;
            EXPECT_TRUE(client.contains(placed)) << where;
            EXPECT_GE(placed.width(), std::min(area.width(), client.width())) << where;
            const auto* label = qobject_cast<QLabel*>(widget);
            if (label != nullptr && label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(placed.width()), placed.height()) << where << " (lines cut)";
            } else {
                EXPECT_LE(widget->sizeHint().width(), placed.width()) << where << " (text cut)";
            }
        }
        dialog.DestroyWindow();
    }
}

TEST(DialogTemplates, GroupBoxesFrameTheControlsInsideThem)
{
    TemplateDialog dialog(res::kDialogReport);
    ASSERT_TRUE(dialog.Create());
    const res::DialogTemplate& data = *dialog.Template();
    int framed = 0;
    for (const res::ControlTemplate& group : data.controls) {
        if (group.kind != ControlKind::GroupBox) continue;
        const QRect frame = ControlWidget(dialog, group)->geometry();
        const QRect groupArea(group.rect.x, group.rect.y, group.rect.cx, group.rect.cy);
        for (const res::ControlTemplate& control : data.controls) {
            const QRect area(control.rect.x, control.rect.y, control.rect.cx, control.rect.cy);
            if (&control == &group || !groupArea.contains(area)) continue;
            EXPECT_TRUE(frame.contains(ControlWidget(dialog, control)->geometry())) << control.text;
            // Controls lie above the frame, so it never takes their clicks.
            EXPECT_TRUE(ControlWidget(dialog, group)->testAttribute(Qt::WA_TransparentForMouseEvents));
            ++framed;
        }
    }
    EXPECT_EQ(framed, 18);
}

// The report template's edits and radio groups, with data of its own.
class ReportFields final : public CDialog {
public:
    ReportFields() : CDialog(res::kDialogReport) {}
    std::string description;
    int reproducible = -1;
    int testMode = -1;

protected:
    void DoDataExchange(CDataExchange& dx) override
    {
        DDX_Text(dx, res::kIdDescription, description);
        DDX_Radio(dx, res::kIdTestMode16, testMode);
        DDX_Radio(dx, res::kIdReproducibleYes, reproducible);
    }
};

TEST(DataExchange, MultiLineEditsKeepTheProgramsLineEndsAndRadioGroupsTheirIndex)
{
    ReportFields dialog;
    dialog.description = "premier\r\nsecond\r\n";
    dialog.reproducible = 1;
    ASSERT_TRUE(dialog.Create());
    auto* edit = test::Item<QPlainTextEdit>(dialog, res::kIdDescription);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("premier\nsecond\n"));
    EXPECT_TRUE(test::Item<QRadioButton>(dialog, res::kIdReproducibleNo)->isChecked());
    for (int id : {res::kIdTestMode16, res::kIdTestMode32, res::kIdTestModeDontKnow}) {
        EXPECT_FALSE(test::Item<QRadioButton>(dialog, id)->isChecked()) << id;
    }

    edit->setPlainText(QStringLiteral("a\nb"));
    test::Item<QRadioButton>(dialog, res::kIdTestModeDontKnow)->setChecked(true);
    ASSERT_TRUE(dialog.UpdateData(DataDirection::FromControls));
    EXPECT_EQ(dialog.description, "a\r\nb");
    EXPECT_EQ(dialog.testMode, 2);
    // The two groups are apart: checking one leaves the other.
    EXPECT_EQ(dialog.reproducible, 1);

    // Back to none checked.
    dialog.reproducible = -1;
    dialog.UpdateData(DataDirection::ToControls);
    dialog.UpdateData(DataDirection::FromControls);
    EXPECT_EQ(dialog.reproducible, -1);
    dialog.DestroyWindow();
}

// Characters Windows-1252 cannot hold are shown in a multi-line edit as
// they will be sent, typed or pasted.
TEST(DataExchange, WhatIsTypedOrPastedInAMultiLineEditShowsAsItWillBeSent)
{
    ReportFields report;
    ASSERT_TRUE(report.Create());
    auto* description = test::Item<QPlainTextEdit>(report, res::kIdDescription);
    test::Type(description, QString::fromUtf8("a→b"));
    QTest::keyClick(description, Qt::Key_Return);
    QApplication::clipboard()->setText(QString::fromUtf8("ł\n中…"));
    description->paste();
    EXPECT_EQ(description->toPlainText(), QString::fromUtf8("a->b\nl\n?…"));
    EXPECT_EQ(description->textCursor().position(), description->toPlainText().size());
    ASSERT_TRUE(report.UpdateData(DataDirection::FromControls));
    EXPECT_EQ(report.description, "a->b\r\nl\r\n?\x85");
    report.DestroyWindow();
}

TEST(Dialog, RunsModallyUntilOkOrCancelAndRoutesButtonsByCommand)
{
    struct Case {
        std::function<void(QWidget*)> close;
        int result;
    };
    const Case cases[] = {
        {[](QWidget* w) { w->findChild<QPushButton*>()->click(); }, IDOK},
        {[](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, IDCANCEL},
        {[](QWidget* w) { w->close(); }, IDCANCEL},
        {[](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, IDOK},
    };
    for (const Case& c : cases) {
        TemplateDialog dialog(res::kDialogAbout);
        test::OnNextModal(c.close);
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.Window(), nullptr);
    }
    TemplateDialog missing(4242);
    EXPECT_EQ(missing.DoModal(), kDialogFailed);
}

// The widget that Tab moves to from `widget`: labels in the focus chain
// take no focus and are passed over.
QWidget* NextTabStop(QWidget* widget)
{
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && (next->focusPolicy() & Qt::TabFocus) == 0) next = next->nextInFocusChain();
    return next;
}

TEST(Dialog, TheFirstTabStopHasTheFocusAndTabFollowsTheTemplate)
{
    TemplateDialog dialog(res::kDialogIdentity);
    test::OnNextModal([&](QWidget* window) {
        EXPECT_EQ(window->focusWidget(), test::Item(dialog, res::kIdName));
        const int order[] = {res::kIdName,   res::kIdCompany, res::kIdAddress, res::kIdPostalCode,
                             res::kIdTown,   res::kIdEmail,   res::kIdPhone,   res::kIdFax,
                             res::kIdSerial, res::kIdOk,      res::kIdCancel};
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            EXPECT_EQ(NextTabStop(test::Item(dialog, order[i])), test::Item(dialog, order[i + 1])) << order[i];
        }
        qobject_cast<QDialog*>(window)->reject();
    });
    dialog.DoModal();
}

// What the platform's accessibility bridge reads from a widget.
QString Said(QWidget* widget, QAccessible::Text what)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(what) : QString();
}

TEST(Accessibility, EveryControlThatTakesFocusIsNamedWithAWordAndEachRadioButtonWithItsQuestion)
{
    for (int id : kAllDialogs) {
        TemplateDialog dialog(id);
        ASSERT_TRUE(dialog.Create()) << id;
        for (QWidget* widget : test::WindowOf(dialog)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (widget->focusPolicy() == Qt::NoFocus && qobject_cast<QProgressBar*>(widget) == nullptr) continue;
            const std::string where = std::to_string(id) + " " + widget->metaObject()->className() + " " +
                                      widget->property("text").toString().toStdString();
            EXPECT_TRUE(HasLetter(Said(widget, QAccessible::Name).toStdString())) << where;
            if (qobject_cast<QRadioButton*>(widget) != nullptr) {
                EXPECT_TRUE(HasLetter(Said(widget, QAccessible::Description).toStdString())) << where;
            }
        }
        dialog.DestroyWindow();
    }
}

TEST(Accessibility, TheReportAndIdentityDialogsControlsByName)
{
    struct Case {
        int dialog;
        int id;
        const char* name;
        const char* description;
        const char* label; // the label whose buddy the control is, or null
    };
    const Case cases[] = {
        {res::kDialogReport, res::kIdIdentityButton, "Identité du testeur", "", nullptr},
        {res::kDialogReport, res::kIdDescription, "Décrivez l'incident", "", "Décrivez l'incident :"},
        {res::kDialogReport, res::kIdSteps, "Décrivez le mode opératoire pour reproduire l'incident", "",
         "Décrivez le mode opératoire pour reproduire l'incident :"},
        {res::kDialogReport, res::kIdComments, "Particularités ou commentaires", "", "Particularités ou commentaires :"},
        {res::kDialogReport, res::kIdName, "Votre nom", "", "Votre nom :"},
        {res::kDialogReport, res::kIdWindowsVersion, "Version Windows", "", "Version Windows :"},
        {res::kDialogReport, res::kIdLoadedDlls, "DLL chargées", "", "DLL chargées :"},
        {res::kDialogReport, res::kIdReproducibleDontKnow, "Ne sais pas", "Pouvez-vous reproduire cet incident ?", nullptr},
        {res::kDialogReport, res::kIdTestModeDontKnow, "Ne sais pas", "Mode de test de Orvane ?", nullptr},
        {res::kDialogReport, res::kIdPrintButton, "Imprimer", "", nullptr},
        {res::kDialogIdentity, res::kIdPostalCode, "Code postal", "", "Code postal :"},
        {res::kDialogIdentity, res::kIdSerial, "N° de série", "", "N° de série :"},
        {res::kDialogProgress, res::kIdProgressBar, "Veuillez patienter", "", "Veuillez patienter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << c.dialog << " control " << c.id);
        TemplateDialog dialog(c.dialog);
        ASSERT_TRUE(dialog.Create());
        QWidget* widget = test::Item(dialog, c.id);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(Said(widget, QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(Said(widget, QAccessible::Description), QString::fromUtf8(c.description));
        if (c.label != nullptr) {
            QLabel* buddyOf = nullptr;
            for (QLabel* label : test::WindowOf(dialog)->findChildren<QLabel*>()) {
                if (label->buddy() == widget) buddyOf = label;
            }
            ASSERT_NE(buddyOf, nullptr);
            EXPECT_EQ(buddyOf->text(), QString::fromUtf8(c.label));
        }
        dialog.DestroyWindow();
    }
    // The button still shows its three dots.
    TemplateDialog report(res::kDialogReport);
    ASSERT_TRUE(report.Create());
    EXPECT_EQ(test::Item<QPushButton>(report, res::kIdIdentityButton)->text(), "...");
    report.DestroyWindow();
}

// The desktop's colours reach every dialog (a high-contrast theme among
// them): no widget of a dialog keeps colours of its own.
TEST(Accessibility, DialogsTakeTheDesktopsPalette)
{
    const QPalette before = QApplication::palette();
    QPalette contrast = before;
    contrast.setColor(QPalette::Window, Qt::black);
    contrast.setColor(QPalette::WindowText, Qt::yellow);
    contrast.setColor(QPalette::Base, Qt::black);
    contrast.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(contrast);
    for (int id : kAllDialogs) {
        TemplateDialog dialog(id);
        ASSERT_TRUE(dialog.Create()) << id;
        QWidget* window = test::WindowOf(dialog);
        EXPECT_FALSE(window->testAttribute(Qt::WA_SetPalette)) << id;
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::black)) << id;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            EXPECT_FALSE(widget->testAttribute(Qt::WA_SetPalette)) << id << " " << widget->metaObject()->className();
            EXPECT_EQ(widget->palette().color(QPalette::WindowText), QColor(Qt::yellow)) << id;
        }
        dialog.DestroyWindow();
    }
    QApplication::setPalette(before);
}

// Enter presses the default button, Escape the cancel command, F1 asks for
// help, and each button with an underlined letter has it with Alt.
TEST(Accessibility, EveryButtonOfTheReportDialogByKeyboard)
{
    class Recording final : public CDialog {
    public:
        Recording() : CDialog(res::kDialogReport)
        {
            for (int command : {res::kIdPrintButton, res::kIdEmailButton, res::kIdAboutButton}) {
                OnCommand(command, [this, command] { commands.push_back(command); });
            }
        }
        std::vector<int> commands;

    protected:
        void OnCancel() override { commands.push_back(IDCANCEL); }
        void OnHelp() override { commands.push_back(ID_HELP); }
    };
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int command;
    };
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, IDCANCEL},
        {Qt::Key_F1, Qt::NoModifier, ID_HELP},
        {Qt::Key_Return, Qt::NoModifier, res::kIdPrintButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        Recording dialog;
        test::OnNextModal([&](QWidget* window) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            // Enter from a one-line field, where it has no use of its own.
            if (c.key == Qt::Key_Return) test::Item(dialog, res::kIdLoadedDlls)->setFocus();
            QTest::keyClick(window->focusWidget(), c.key, c.modifiers);
            dialog.EndDialog(IDCANCEL);
        });
        dialog.DoModal();
        EXPECT_EQ(dialog.commands, std::vector<int>{c.command});
    }
    // Alt with the letter after "&" (the end-to-end tests press them on a
    // real display).
    const std::pair<int, QKeySequence> mnemonics[] = {
        {res::kIdPrintButton, QKeySequence(Qt::ALT | Qt::Key_I)},
        {res::kIdEmailButton, QKeySequence(Qt::ALT | Qt::Key_E)},
        {res::kIdCancel, QKeySequence(Qt::ALT | Qt::Key_F)},
        {res::kIdAboutButton, QKeySequence(Qt::ALT | Qt::Key_A)},
    };
    TemplateDialog report(res::kDialogReport);
    ASSERT_TRUE(report.Create());
    for (const auto& [id, keys] : mnemonics) EXPECT_EQ(test::Item<QPushButton>(report, id)->shortcut(), keys) << id;
    report.DestroyWindow();
}

TEST(Accessibility, TheArrowKeysMoveAndCheckWithinARadioGroupOnly)
{
    TemplateDialog report(res::kDialogReport);
    ASSERT_TRUE(report.Create());
    const auto checked = [&] {
        std::vector<int> ids;
        for (int id : {res::kIdReproducibleYes, res::kIdReproducibleNo, res::kIdReproducibleDontKnow,
                       res::kIdTestMode16, res::kIdTestMode32, res::kIdTestModeDontKnow}) {
            if (test::Item<QRadioButton>(report, id)->isChecked()) ids.push_back(id);
        }
        return ids;
    };
    struct Step {
        Qt::Key key;
        std::vector<int> checked; // and the focus on the last
    };
    // From the group's tab stop; round the end of the group, never into the next.
    const Step steps[] = {
        {Qt::Key_Down, {res::kIdReproducibleNo}},
        {Qt::Key_Right, {res::kIdReproducibleDontKnow}},
        {Qt::Key_Down, {res::kIdReproducibleYes}},
        {Qt::Key_Up, {res::kIdReproducibleDontKnow}},
        {Qt::Key_Left, {res::kIdReproducibleNo}},
    };
    QWidget* focus = test::Item(report, res::kIdReproducibleYes);
    for (const Step& step : steps) {
        QTest::keyClick(focus, step.key);
        EXPECT_EQ(checked(), step.checked) << step.key;
        focus = test::Item(report, step.checked.back());
        EXPECT_EQ(test::WindowOf(report)->focusWidget(), focus) << step.key;
    }
    // Tab from the button the arrows reached goes on to the next group.
    QTest::keyClick(focus, Qt::Key_Tab);
    EXPECT_EQ(test::WindowOf(report)->focusWidget(), test::Item(report, res::kIdTestMode16));
    QTest::keyClick(test::Item(report, res::kIdTestMode16), Qt::Key_Up);
    EXPECT_EQ(checked(), (std::vector<int>{res::kIdReproducibleNo, res::kIdTestModeDontKnow}));
    QTest::keyClick(test::Item(report, res::kIdTestModeDontKnow), Qt::Key_Backtab);
    EXPECT_EQ(test::WindowOf(report)->focusWidget(), test::Item(report, res::kIdReproducibleYes));
    report.DestroyWindow();
}

} // namespace
} // namespace qx::ui
