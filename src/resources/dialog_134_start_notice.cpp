#include "resources/notice_layout.h"

namespace qx::res::detail {
namespace {

constexpr NoticeLine kLines[] = {
    {"- Après son lancement, QXBêta est mis en attente", {9, 35, 164, 8}},
    {"- Lorsqu'un incident survient, appuyez sur la touche", {9, 45, 166, 8}},
    {" [Impr écran] pour capturer l'image de votre écran et", {11, 53, 164, 8}},
    {" activer QXBêta.", {11, 62, 56, 8}},
    {"- La boîte de dialogue de QXBêta apparaîtra.", {9, 72, 150, 8}},
};

constexpr auto kControls = NoticeControls({.iconWidth = 21,
                                           .title = "Fonctionnement de QXBêta",
                                           .titleWidth = 95,
                                           .checkBox = {7, 96, 109, 10},
                                           .ok = {140, 92, 50, 14},
                                           .order = NoticeOrder::CheckBoxFirst},
                                          kLines);

} // namespace

constinit const DialogTemplate kStartNoticeDialog = NoticeDialog(kDialogStartNotice, 113, kControls);

} // namespace qx::res::detail
