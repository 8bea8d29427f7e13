#include "resources/control_rows.h"
#include "resources/dialog_catalog.h"
#include "resources/dialog_ids.h"
#include "resources/product_mark.h"
#include "resources/static_join.h"
#include "resources/support_contact.h"

namespace qx::res::detail {
namespace {

inline constexpr std::string_view kFaxLabelStart = "A faxer au ";
inline constexpr std::string_view kFaxLabel = kJoined<kFaxLabelStart, kSupportFax>;
inline constexpr std::string_view kEmailLabelStart = "ou à envoyer par e-mail à ";
inline constexpr std::string_view kEmailLabel = kJoined<kEmailLabelStart, kSupportEmail>;

inline constexpr std::uint32_t kIncidentEdit =
    kStyleTabStop | kStyleMultiline | kStyleWantReturn | kStyleVScroll;
inline constexpr std::uint32_t kShownOnly = kStyleDisabled | kStyleReadOnly;

// A control with its label just above it, at its left edge.
constexpr Labelled Above(std::string_view label, int labelWidth, const ControlTemplate& control,
                         std::uint32_t labelStyle = kStyleNone)
{
    return {label, {control.rect.x, control.rect.y - 8, labelWidth, 8}, control, labelStyle};
}

// Labels take no focus, so the tab order of the controls is that of the
// template all the same. A label that follows a radio group starts a group of
// its own, as labels do.
constexpr auto kControls = ControlTable(
    ControlTemplate{kIdIdentityButton, ControlKind::PushButton, "...", {134, 27, 17, 14}, kStyleTabStop},
    Above("Décrivez l'incident :", 62, {kIdDescription, ControlKind::Edit, "", {13, 66, 233, 33}, kIncidentEdit}),
    Above("Décrivez le mode opératoire pour reproduire l'incident :", 172,
          {kIdSteps, ControlKind::Edit, "", {13, 112, 233, 33}, kIncidentEdit}),
    Above("Particularités ou commentaires :", 104,
          {kIdComments, ControlKind::Edit, "", {13, 158, 233, 33}, kIncidentEdit}),
    ControlTemplate{kNoId, ControlKind::StaticText, "Pouvez-vous reproduire cet incident ?", {13, 196, 120, 8}},
    ControlTemplate{kIdReproducibleYes, ControlKind::AutoRadioButton, "Oui", {13, 206, 25, 10},
                    kStyleGroup | kStyleTabStop},
    ControlTemplate{kIdReproducibleNo, ControlKind::AutoRadioButton, "Non", {13, 218, 29, 10}},
    ControlTemplate{kIdReproducibleDontKnow, ControlKind::AutoRadioButton, "Ne sais pas", {13, 230, 50, 10}},
    ControlTemplate{kNoId, ControlKind::StaticText, "Mode de test de Orvane ?", {156, 196, 90, 8}, kStyleGroup},
    ControlTemplate{kIdTestMode16, ControlKind::AutoRadioButton, "16 bits", {156, 206, 33, 10},
                    kStyleGroup | kStyleTabStop},
    ControlTemplate{kIdTestMode32, ControlKind::AutoRadioButton, "32 bits", {156, 218, 33, 10}},
    ControlTemplate{kIdTestModeDontKnow, ControlKind::AutoRadioButton, "Ne sais pas", {156, 230, 49, 10}},
    // The name starts a group so that the test-mode radio group ends before it.
    Above("Votre nom :", 37, {kIdName, ControlKind::Edit, "", {7, 27, 126, 14}, kStyleGroup | kShownOnly}, kStyleGroup),
    ControlTemplate{kIdPrintButton, ControlKind::DefPushButton, "&Imprimer", {121, 248, 50, 14}, kStyleTabStop},
    ControlTemplate{kIdEmailButton, ControlKind::PushButton, "&E-mail", {176, 248, 50, 14}, kStyleTabStop},
    ControlTemplate{kIdCancel, ControlKind::PushButton, "&Fermer", {231, 248, 50, 14}, kStyleTabStop},
    ControlTemplate{kIdAboutButton, ControlKind::PushButton, "&A propos...", {306, 248, 50, 14}, kStyleTabStop},
    ControlTemplate{kIdHelp, ControlKind::PushButton, "Aide", {361, 248, 50, 14}, kStyleTabStop},
    Above("Version Windows :", 60, {kIdWindowsVersion, ControlKind::Edit, "", {265, 66, 137, 12}, kShownOnly}),
    Above("DLL chargées :", 126,
          {kIdLoadedDlls, ControlKind::Edit, "", {265, 91, 137, 145},
           kStyleTabStop | kStyleMultiline | kStyleReadOnly | kStyleVScroll}),
    ControlTemplate{kNoId, ControlKind::GroupBox, "Description de l'incident", {7, 49, 246, 194}, kStyleCenter},
    ControlTemplate{kNoId, ControlKind::GroupBox, "Votre système", {257, 49, 153, 194}, kStyleCenter},
    ControlTemplate{kNoId, ControlKind::StaticText, kFaxLabel, {328, 20, 83, 8}},
    // Drawn in the dialog's title font, set when the dialog opens.
    ControlTemplate{kIdTitle, ControlKind::StaticText, "Rapport Bêta Version", {97, 2, 222, 21}, kStyleCenter},
    ControlTemplate{kNoId, ControlKind::StaticText, kEmailLabel, {279, 30, 132, 8}});

} // namespace

constinit const DialogTemplate kReportDialog =
    ProgramDialog(kDialogReport, kDialogCaption, 418, 271,
                  kDlgPopup | kDlgCaption | kDlgSysMenu | kDlgModalFrame | kDlgCentered | kDlgAppWindow, kControls);

} // namespace qx::res::detail
