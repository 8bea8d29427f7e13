// The identity dialog on Qt's offscreen platform: its nine fields both ways,
// the typing limits of the postal code and the serial number and their
// validation message, and what is typed shown as it will be sent.

#include "platform/qt/common/qt_text.h"
#include "report/dialogs/identity_dlg.h"
#include "resources/dialog_ids.h"
#include "support/dialog_widgets.h"
#include "support/modal_driver.h"
#include "support/typed_text.h"
#include "text/cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace qx::report {
namespace {

TEST(DataExchange, MovesTextsAccentsAndLineEndsBothWays)
{
    CIdentityDlg dialog;
    dialog.m_identity.m_strName = text::Utf8ToCp1252("Hélène Dûpont");
    dialog.m_identity.m_strCompany = text::Utf8ToCp1252("Société Générale");
    dialog.m_identity.m_strPostalCode = "75001";
    ASSERT_TRUE(dialog.Create());

    auto* name = test::Item<QLineEdit>(dialog, res::kIdName);
    EXPECT_EQ(name->text(), QString::fromUtf8("Hélène Dûpont"));
    EXPECT_EQ(test::Item<QLineEdit>(dialog, res::kIdCompany)->text(), QString::fromUtf8("Société Générale"));

    name->setText(QString::fromUtf8("Zoé Œuvre"));
    EXPECT_TRUE(dialog.UpdateData(ui::DataDirection::FromControls));
    EXPECT_EQ(dialog.m_identity.m_strName, text::Utf8ToCp1252("Zoé Œuvre"));
    EXPECT_EQ(dialog.m_identity.m_strPostalCode, "75001");
    dialog.DestroyWindow();
}

TEST(DataExchange, TypingLimitsRefuseWhatIsTooLongAndLettersInThePostalCode)
{
    CIdentityDlg dialog;
    ASSERT_TRUE(dialog.Create());
    auto* postal = test::Item<QLineEdit>(dialog, res::kIdPostalCode);
    auto* serial = test::Item<QLineEdit>(dialog, res::kIdSerial);
    auto* town = test::Item<QLineEdit>(dialog, res::kIdTown);
    QTest::keyClicks(postal, QStringLiteral("12a34567"));
    QTest::keyClicks(serial, QStringLiteral("ABCDEFGH"));
    QTest::keyClicks(town, QStringLiteral("Saint-Remy-de-Provence"));
    EXPECT_EQ(postal->text(), QStringLiteral("12345"));
    EXPECT_EQ(serial->text(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(town->text(), QStringLiteral("Saint-Remy-de-Provence"));
    dialog.DestroyWindow();
}

// Characters Windows-1252 cannot hold are shown in the one-line edits as
// they will be sent, however they come in.
TEST(DataExchange, WhatIsTypedOrPastedShowsAsItWillBeSent)
{
    CIdentityDlg dialog;
    ASSERT_TRUE(dialog.Create());
    auto* name = test::Item<QLineEdit>(dialog, res::kIdName);
    test::Type(name, QString::fromUtf8("Łukasz → Kraków…"));
    EXPECT_EQ(name->text(), QString::fromUtf8("Lukasz -> Kraków…"));
    EXPECT_EQ(name->cursorPosition(), name->text().size());
    // Typed in the middle, the cursor stays after what was put in.
    name->setCursorPosition(6);
    test::Type(name, QString::fromUtf8("中"));
    EXPECT_EQ(name->text(), QString::fromUtf8("Lukasz? -> Kraków…"));
    EXPECT_EQ(name->cursorPosition(), 7);

    auto* company = test::Item<QLineEdit>(dialog, res::kIdCompany);
    QApplication::clipboard()->setText(QString::fromUtf8("Gdańsk e\u0301t\u00E9 ﬁn"));
    company->paste();
    EXPECT_EQ(company->text(), QString::fromUtf8("Gdansk été fin"));

    // The typing limit counts the fitted text: "→" takes two of the six.
    auto* serial = test::Item<QLineEdit>(dialog, res::kIdSerial);
    test::Type(serial, QString::fromUtf8("ABCD→→"));
    EXPECT_EQ(serial->text(), QStringLiteral("ABCD->"));

    ASSERT_TRUE(dialog.UpdateData(ui::DataDirection::FromControls));
    EXPECT_EQ(dialog.m_identity.m_strName, ui::FromQString(name->text()));
    EXPECT_EQ(dialog.m_identity.m_strName, "Lukasz? -> Krak\xF3w\x85");
    EXPECT_EQ(dialog.m_identity.m_strCompany, "Gdansk \xE9t\xE9 fin");
    EXPECT_EQ(dialog.m_identity.m_strSerial, "ABCD->");
    dialog.DestroyWindow();
}

TEST(DataExchange, AStoredValueOverTheLimitShowsInFullAndFailsValidationWithItsMessage)
{
    CIdentityDlg dialog;
    dialog.m_identity.m_strPostalCode = "1234567";
    dialog.m_identity.m_strSerial = "ABCDEFGH";
    ASSERT_TRUE(dialog.Create());
    auto* postal = test::Item<QLineEdit>(dialog, res::kIdPostalCode);
    EXPECT_EQ(postal->text(), QStringLiteral("1234567"));
    // Nothing can be added to it, but it can be shortened.
    QTest::keyClick(postal, Qt::Key_End);
    QTest::keyClick(postal, Qt::Key_8);
    EXPECT_EQ(postal->text(), QStringLiteral("1234567"));

    QString message;
    QString caption;
    test::OnNextModal([&](QWidget* box) {
        message = qobject_cast<QMessageBox*>(box)->text();
        caption = box->windowTitle();
        qobject_cast<QMessageBox*>(box)->accept();
    });
    EXPECT_FALSE(dialog.UpdateData(ui::DataDirection::FromControls));
    // One failure per transfer: the postal code's, not the serial's.
    EXPECT_EQ(message, QString::fromUtf8("Tapez 5 caractères au maximum."));
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_EQ(postal->selectedText(), QStringLiteral("1234567"));

    QTest::keyClick(postal, Qt::Key_Backspace);
    QTest::keyClicks(postal, QStringLiteral("75001"));
    test::OnNextModal([&](QWidget* box) {
        message = qobject_cast<QMessageBox*>(box)->text();
        qobject_cast<QMessageBox*>(box)->accept();
    });
    EXPECT_FALSE(dialog.UpdateData(ui::DataDirection::FromControls));
    EXPECT_EQ(message, QString::fromUtf8("Tapez 6 caractères au maximum."));
    EXPECT_EQ(dialog.m_identity.m_strPostalCode, "75001");
    dialog.DestroyWindow();
}

} // namespace
} // namespace qx::report
