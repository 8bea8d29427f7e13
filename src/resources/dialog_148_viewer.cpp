#include "resources/dialog_catalog.h"
#include "resources/dialog_ids.h"
#include "resources/product_mark.h"

namespace qx::res::detail {
namespace {

// Everything is shown, nothing is changed: the fields are read-only but take
// the focus, so that a keyboard or a screen reader can read and copy them.
inline constexpr std::uint32_t kShownField = kStyleTabStop | kStyleReadOnly | kStyleAutoHScroll;
inline constexpr std::uint32_t kShownText = kStyleTabStop | kStyleReadOnly | kStyleMultiline | kStyleVScroll;
// The answers keep the report dialog's radio buttons, which cannot be
// changed here.
inline constexpr std::uint32_t kShownAnswer = kStyleDisabled;

// The report dialog's layout under the tester's identity, the screenshot
// beside it. Each label comes just before the control it names.
constexpr ControlTemplate kControls[] = {
    {kNoId, ControlKind::GroupBox, "Testeur", {7, 24, 403, 74}},
    {kNoId, ControlKind::StaticText, "&Nom :", {13, 37, 44, 8}},
    {kIdName, ControlKind::Edit, "", {60, 35, 140, 12}, kShownField},
    {kNoId, ControlKind::StaticText, "&Société :", {13, 51, 44, 8}},
    {kIdCompany, ControlKind::Edit, "", {60, 49, 140, 12}, kShownField},
    {kNoId, ControlKind::StaticText, "&Adresse :", {13, 65, 44, 8}},
    {kIdAddress, ControlKind::Edit, "", {60, 63, 140, 12}, kShownField},
    {kNoId, ControlKind::StaticText, "Code &postal :", {13, 79, 44, 8}},
    {kIdPostalCode, ControlKind::Edit, "", {60, 77, 40, 12}, kShownField},
    {kNoId, ControlKind::StaticText, "N° de sé&rie :", {108, 79, 44, 8}},
    {kIdSerial, ControlKind::Edit, "", {154, 77, 46, 12}, kShownField},
    {kNoId, ControlKind::StaticText, "&Ville :", {210, 37, 40, 8}},
    {kIdTown, ControlKind::Edit, "", {252, 35, 152, 12}, kShownField},
    {kNoId, ControlKind::StaticText, "T&él :", {210, 51, 40, 8}},
    {kIdPhone, ControlKind::Edit, "", {252, 49, 152, 12}, kShownField},
    {kNoId, ControlKind::StaticText, "Fa&x :", {210, 65, 40, 8}},
    {kIdFax, ControlKind::Edit, "", {252, 63, 152, 12}, kShownField},
    {kNoId, ControlKind::StaticText, "e-&mail :", {210, 79, 40, 8}},
    {kIdEmail, ControlKind::Edit, "", {252, 77, 152, 12}, kShownField},

    {kNoId, ControlKind::StaticText, "&Décrivez l'incident :", {13, 111, 80, 8}},
    {kIdDescription, ControlKind::Edit, "", {13, 119, 233, 33}, kShownText},
    {kNoId, ControlKind::StaticText, "Décrivez le mode &opératoire pour reproduire l'incident :", {13, 157, 190, 8}},
    {kIdSteps, ControlKind::Edit, "", {13, 165, 233, 33}, kShownText},
    {kNoId, ControlKind::StaticText, "Particularités ou &commentaires :", {13, 203, 120, 8}},
    {kIdComments, ControlKind::Edit, "", {13, 211, 233, 33}, kShownText},
    {kNoId, ControlKind::StaticText, "Pouvez-vous reproduire cet incident ?", {13, 249, 120, 8}},
    {kIdReproducibleYes, ControlKind::AutoRadioButton, "Oui", {13, 259, 25, 10}, kStyleGroup | kShownAnswer},
    {kIdReproducibleNo, ControlKind::AutoRadioButton, "Non", {13, 271, 29, 10}, kShownAnswer},
    {kIdReproducibleDontKnow, ControlKind::AutoRadioButton, "Ne sais pas", {13, 283, 50, 10}, kShownAnswer},
    {kNoId, ControlKind::StaticText, "Mode de test de Orvane ?", {156, 249, 90, 8}, kStyleGroup},
    {kIdTestMode16, ControlKind::AutoRadioButton, "16 bits", {156, 259, 33, 10}, kStyleGroup | kShownAnswer},
    {kIdTestMode32, ControlKind::AutoRadioButton, "32 bits", {156, 271, 33, 10}, kShownAnswer},
    {kIdTestModeDontKnow, ControlKind::AutoRadioButton, "Ne sais pas", {156, 283, 49, 10}, kShownAnswer},

    {kNoId, ControlKind::StaticText, "Version &Windows :", {265, 111, 70, 8}, kStyleGroup},
    {kIdWindowsVersion, ControlKind::Edit, "", {265, 119, 137, 12}, kShownField | kStyleGroup},
    {kNoId, ControlKind::StaticText, "D&LL chargées :", {265, 136, 126, 8}},
    {kIdLoadedDlls, ControlKind::Edit, "", {265, 144, 137, 70}, kShownText},
    {kNoId, ControlKind::StaticText, "Fic&hiers Orvane sur disque :", {265, 218, 137, 8}},
    {kIdFilesOnDisk, ControlKind::Edit, "", {265, 226, 137, 64}, kShownText},

    {kNoId, ControlKind::StaticText, "Copie d'écran :", {418, 24, 120, 8}},
    {kIdScreenImage, ControlKind::Picture, "", {418, 34, 262, 262}, kStyleTabStop},
    {kIdActualSize, ControlKind::AutoCheckBox, "&Taille réelle (1:1)", {418, 302, 100, 10}, kStyleTabStop},

    {kIdPrintButton, ControlKind::DefPushButton, "&Imprimer", {121, 301, 50, 14}, kStyleTabStop},
    {kIdSaveImageButton, ControlKind::PushButton, "&Enregistrer l'image...", {176, 301, 80, 14}, kStyleTabStop},
    {kIdCancel, ControlKind::PushButton, "&Fermer", {261, 301, 50, 14}, kStyleTabStop},

    {kNoId, ControlKind::GroupBox, "Description de l'incident", {7, 102, 246, 194}, kStyleCenter},
    {kNoId, ControlKind::GroupBox, "Votre système", {257, 102, 153, 194}, kStyleCenter},
    // Drawn in the report dialog's title font, set when the viewer opens.
    {kIdTitle, ControlKind::StaticText, "Rapport Bêta Version", {97, 2, 222, 21}, kStyleCenter},
};

} // namespace

// The caption is replaced by the archive's name, number and date when the
// viewer opens.
constinit const DialogTemplate kViewerDialog{
    kDialogViewer,
    kDialogCaption,
    kDialogFont,
    kDialogPointSize,
    {0, 0, 687, 322},
    kDlgPopup | kDlgCaption | kDlgSysMenu | kDlgMinimizeBox | kDlgCentered | kDlgAppWindow | kDlgVisible,
    kControls,
};

} // namespace qx::res::detail
