#include "resources/notice_layout.h"
#include "resources/static_join.h"
#include "resources/support_contact.h"

namespace qx::res::detail {
namespace {

inline constexpr std::string_view kAttachStart = "Il devra être envoyé en pièce jointe à ";
inline constexpr std::string_view kAttachLine = kJoined<kAttachStart, kSupportEmail>;

constexpr NoticeLine kLines[] = {
    {"Les informations concernant l'incident vont être", {9, 35, 149, 8}},
    {"sauvegardées dans un fichier.", {9, 44, 96, 8}},
    {kAttachLine, {9, 53, 169, 8}},
    {"Afin d'en faciliter le traitement, merci de préciser", {9, 62, 150, 8}},
    {"dans le sujet du mail : \"Rapport Bêta Version\".", {9, 71, 146, 8}},
};

constexpr auto kControls = NoticeControls({.iconWidth = 18,
                                           .title = "Fichier e-mail",
                                           .titleWidth = 42,
                                           .checkBox = {7, 89, 105, 10},
                                           .ok = {140, 85, 50, 14},
                                           .order = NoticeOrder::OkFirst},
                                          kLines);

} // namespace

constinit const DialogTemplate kMailNoticeDialog = NoticeDialog(kDialogMailNotice, 106, kControls);

} // namespace qx::res::detail
