#include "resources/notice_layout.h"

namespace qx::res::detail {
namespace {

constexpr NoticeLine kLines[] = {
    {"Une image de votre écran vient d'être capturée.", {7, 34, 160, 8}},
    {"Elle sera intégrée au rapport géneré par QXBêta.", {7, 42, 162, 8}},
    {"Cette image doit nous permettre d'avoir des informations", {7, 54, 176, 8}},
    {"supplémentaires relatives à l'incident.", {7, 62, 117, 8}},
};

constexpr auto kControls = NoticeControls({.iconWidth = 21,
                                           .title = "QXBêta : nouveau rapport",
                                           .titleWidth = 86,
                                           .checkBox = {7, 86, 105, 10},
                                           .ok = {140, 82, 50, 14},
                                           .order = NoticeOrder::CheckBoxFirst},
                                          kLines);

} // namespace

constinit const DialogTemplate kCaptureNoticeDialog = NoticeDialog(kDialogCaptureNotice, 103, kControls);

} // namespace qx::res::detail
