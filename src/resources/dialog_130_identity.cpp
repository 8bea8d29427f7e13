#include "resources/control_rows.h"
#include "resources/dialog_catalog.h"
#include "resources/dialog_ids.h"
#include "resources/product_mark.h"

namespace qx::res::detail {
namespace {

inline constexpr std::uint32_t kField = kStyleTabStop | kStyleAutoHScroll;

// A field whose top is at `top`, with its label at the left margin `drop`
// units lower, so that their texts stand on one line.
constexpr Labelled Field(std::string_view label, int labelWidth, int id, int top, int width,
                         std::uint32_t style = kField, int drop = 3)
{
    return {label, {7, top + drop, labelWidth, 8}, {id, ControlKind::Edit, "", {51, top, width, 14}, style}};
}

// Labels take no focus, so the fields keep their tab order.
constexpr auto kControls = ControlTable(
    ControlTemplate{kNoId, ControlKind::StaticText,
                    "Ces informations seront écrites dans votre fichier Orvane.ini et seront disponibles lors de la "
                    "prochaine utilisation de QXBêta. Vous n'aurez pas à les ressaisir.",
                    {7, 7, 204, 27}},
    Field("Nom :", 20, kIdName, 36, 154),
    Field("Société :", 29, kIdCompany, 53, 154),
    Field("Adresse :", 30, kIdAddress, 70, 154),
    Field("Code postal :", 42, kIdPostalCode, 87, 49, kField | kStyleNumber),
    Field("Ville :", 18, kIdTown, 104, 154),
    Field("e-mail :", 23, kIdEmail, 122, 154),
    Field("Tél :", 15, kIdPhone, 139, 75),
    Field("Fax :", 16, kIdFax, 156, 75),
    Field("N° de série :", 41, kIdSerial, 173, 75, kField, 4),
    ControlTemplate{kNoId, ControlKind::StaticText, "(6 caractères)", {129, 176, 44, 8}},
    ControlTemplate{kIdOk, ControlKind::DefPushButton, "&OK", {104, 197, 50, 14}, kStyleTabStop},
    ControlTemplate{kIdCancel, ControlKind::PushButton, "&Annuler", {161, 197, 50, 14}, kStyleTabStop});

} // namespace

constinit const DialogTemplate kIdentityDialog = ProgramDialog(
    kDialogIdentity, kDialogCaption, 218, 218, kDlgPopup | kDlgCaption | kDlgSysMenu | kDlgModalFrame | kDlgCentered,
    kControls);

} // namespace qx::res::detail
