// What a screen reader says for each control, from the templates alone: the
// label before a control names it, a radio group is heard with its question,
// a button without a letter is named from the string table.

#include "resources/dialog_template.h"
#include "resources/dialog_ids.h"
#include "ui/accessible_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace qx::ui {
namespace {

using res::ControlKind;
using res::ControlTemplate;
using res::DialogTemplate;
using res::kNoId;

constexpr int kAllDialogs[] = {res::kDialogAbout,       res::kDialogReport,   res::kDialogIdentity,
                               res::kDialogStartNotice, res::kDialogProgress, res::kDialogMailNotice,
                               res::kDialogBusy,        res::kDialogCaptureNotice};

TEST(AccessibleNames, LabelNamesLoseTheirMnemonicsAndTrailingColon)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"&Imprimer", "Imprimer"},
        {"&A propos...", "A propos..."},
        {"Votre nom :", "Votre nom"},
        {"N° de série :", "N° de série"},
        {"Tél :", "Tél"},
        {"e-mail:", "e-mail"},
        {"Pouvez-vous reproduire cet incident ?", "Pouvez-vous reproduire cet incident ?"},
        {"Pierre && Fils", "Pierre & Fils"},
        {"Fi&chier  :  ", "Fichier"},
        {"&", "&"},
        {":", ""},
        {"", ""},
    };
    for (const auto& [text, name] : cases) EXPECT_EQ(LabelName(text), name) << text;
}

TEST(AccessibleNames, LettersAccentedOrNot)
{
    const std::pair<std::string_view, bool> cases[] = {
        {"...", false}, {"", false},      {"16", false},     {"? !", false}, {"×÷", false},
        {"Aide", true}, {"é", true},      {"16 bits", true}, {"...x", true}, {"Œ", true},
    };
    for (const auto& [text, letter] : cases) EXPECT_EQ(HasLetter(text), letter) << text;
}

// A template of its own: labels before and not before their controls, radio
// groups under a label, inside nested frames and under nothing.
constexpr ControlTemplate kControls[] = {
    /* 0 */ {10, ControlKind::Edit, "", {0, 0, 10, 10}},
    /* 1 */ {kNoId, ControlKind::StaticText, "&Nom :", {0, 20, 10, 8}},
    /* 2 */ {11, ControlKind::Edit, "", {0, 30, 10, 10}},
    /* 3 */ {12, ControlKind::PushButton, "...", {20, 30, 10, 10}},
    /* 4 */ {13, ControlKind::Edit, "", {0, 50, 10, 10}},
    /* 5 */ {kNoId, ControlKind::StaticText, "Liste", {0, 60, 10, 8}},
    /* 6 */ {14, ControlKind::ListBox, "", {0, 70, 10, 10}},
    /* 7 */ {kNoId, ControlKind::StaticText, "Question ?", {0, 80, 10, 8}},
    /* 8 */ {20, ControlKind::AutoRadioButton, "Oui", {0, 90, 10, 10}, res::kStyleGroup},
    /* 9 */ {21, ControlKind::AutoRadioButton, "Non", {0, 100, 10, 10}},
    /* 10 */ {22, ControlKind::AutoRadioButton, "A", {110, 10, 10, 10}, res::kStyleGroup},
    /* 11 */ {23, ControlKind::AutoRadioButton, "B", {110, 30, 10, 10}},
    /* 12 */ {24, ControlKind::AutoRadioButton, "C", {300, 10, 10, 10}, res::kStyleGroup},
    /* 13 */ {kNoId, ControlKind::GroupBox, "Dehors", {100, 0, 100, 100}},
    /* 14 */ {kNoId, ControlKind::GroupBox, "&Dedans :", {105, 5, 50, 50}},
    /* 15 */ {kNoId, ControlKind::StaticText, "Attente", {0, 200, 10, 8}},
    /* 16 */ {15, ControlKind::ProgressBar, "", {0, 210, 10, 10}},
    /* 17 */ {1, ControlKind::DefPushButton, "OK", {0, 230, 10, 10}},
};
constexpr DialogTemplate kDialog{9999, "", "", 8, {0, 0, 400, 300}, res::kDlgNone, kControls};

TEST(AccessibleNames, EachControlOfATemplate)
{
    struct Expected {
        std::string_view name;
        std::string_view description;
        int label;
    };
    const Expected expected[] = {
        /* 0: nothing before it */ {"", "", kNoControl},
        /* 1 */ {"", "", kNoControl},
        /* 2: its label */ {"Nom", "", 1},
        /* 3: no name in the string table for this one */ {"", "", kNoControl},
        /* 4: a button before it is no label */ {"", "", kNoControl},
        /* 5 */ {"", "", kNoControl},
        /* 6 */ {"Liste", "", 5},
        /* 7 */ {"", "", kNoControl},
        /* 8, 9: the label before the group */ {"", "Question ?", kNoControl},
        {"", "Question ?", kNoControl},
        /* 10, 11: the innermost frame */ {"", "Dedans", kNoControl},
        {"", "Dedans", kNoControl},
        /* 12: neither */ {"", "", kNoControl},
        /* 13 */ {"", "", kNoControl},
        /* 14 */ {"", "", kNoControl},
        /* 15 */ {"", "", kNoControl},
        /* 16 */ {"Attente", "", 15},
        /* 17: its own text */ {"", "", kNoControl},
    };
    const auto texts = AccessibleTexts(kDialog);
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "control " << i);
        EXPECT_EQ(texts[i].name, expected[i].name);
        EXPECT_EQ(texts[i].description, expected[i].description);
        EXPECT_EQ(texts[i].label, expected[i].label);
    }
}

const DialogTemplate& Dialog(int id)
{
    return *res::FindDialogTemplate(id);
}

// The name and description of control `id`.
AccessibleText TextOf(int dialogId, int id)
{
    const DialogTemplate& dialog = Dialog(dialogId);
    const auto texts = AccessibleTexts(dialog);
    return texts[static_cast<std::size_t>(res::FindControl(dialog, id) - dialog.controls.data())];
}

TEST(AccessibleNames, TheProgramsDialogs)
{
    struct Case {
        int dialog;
        int id;
        std::string_view name;
        std::string_view description;
    };
    const Case cases[] = {
        {102, 1034, "Identité du testeur", ""},
        {102, 1007, "Décrivez l'incident", ""},
        {102, 1008, "Décrivez le mode opératoire pour reproduire l'incident", ""},
        {102, 1009, "Particularités ou commentaires", ""},
        {102, 1000, "Votre nom", ""},
        {102, 1006, "Version Windows", ""},
        {102, 1026, "DLL chargées", ""},
        {102, 1021, "", "Pouvez-vous reproduire cet incident ?"},
        {102, 1040, "", "Pouvez-vous reproduire cet incident ?"},
        {102, 1023, "", "Mode de test de Orvane ?"},
        {102, 1041, "", "Mode de test de Orvane ?"},
        {102, 1074, "", ""},
        {130, 1000, "Nom", ""},
        {130, 1033, "Société", ""},
        {130, 1029, "Adresse", ""},
        {130, 1032, "Code postal", ""},
        {130, 1030, "Ville", ""},
        {130, 1028, "e-mail", ""},
        {130, 1001, "Tél", ""},
        {130, 1002, "Fax", ""},
        {130, 1044, "N° de série", ""},
        {139, 1057, "Veuillez patienter", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dialog " << c.dialog << " control " << c.id);
        const AccessibleText text = TextOf(c.dialog, c.id);
        EXPECT_EQ(text.name, c.name);
        EXPECT_EQ(text.description, c.description);
    }
}

// Whatever a screen reader can reach says a word: its name, or else its own
// text.
TEST(AccessibleNames, EveryControlThatTakesFocusSaysAWord)
{
    for (int id : kAllDialogs) {
        const DialogTemplate& dialog = Dialog(id);
        const auto texts = AccessibleTexts(dialog);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const ControlTemplate& control = dialog.controls[i];
            SCOPED_TRACE(testing::Message() << "dialog " << id << " control " << i << " " << control.text);
            switch (control.kind) {
            case ControlKind::Icon:
            case ControlKind::StaticText:
            case ControlKind::GroupBox:
                continue;
            case ControlKind::AutoRadioButton:
                EXPECT_TRUE(HasLetter(texts[i].description));
                break;
            default:
                break;
            }
            EXPECT_TRUE(HasLetter(texts[i].name.empty() ? LabelName(control.text) : texts[i].name));
        }
    }
}

} // namespace
} // namespace qx::ui
