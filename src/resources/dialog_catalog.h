#pragma once

// The dialog templates, one definition per dialog file; FindDialogTemplate
// looks them up. Internal to this folder.

#include "resources/dialog_template.h"

namespace qx::res::detail {

extern const DialogTemplate kAboutDialog;
extern const DialogTemplate kReportDialog;
extern const DialogTemplate kIdentityDialog;
extern const DialogTemplate kStartNoticeDialog;
extern const DialogTemplate kProgressDialog;
extern const DialogTemplate kMailNoticeDialog;
extern const DialogTemplate kBusyDialog;
extern const DialogTemplate kCaptureNoticeDialog;
extern const DialogTemplate kViewerDialog;

// Styles shared by several dialogs.
inline constexpr std::uint32_t kNoticeDialogStyle =
    kDlgPopup | kDlgCaption | kDlgSysMenu | kDlgModalFrame | kDlgSystemModal | kDlgCentered;
inline constexpr std::uint32_t kWaitDialogStyle =
    kDlgPopup | kDlgCaption | kDlgModalFrame | kDlgSystemModal | kDlgCentered | kDlgVisible;

inline constexpr const char* kDialogFont = "MS Sans Serif";
inline constexpr int kDialogPointSize = 8;

// The icon control's text: the number of the program's icon.
inline constexpr const char* kAppIconText = "128";

// A dialog of the program: the program's font, and no place of its own (the
// framework centres every top-level dialog that does not place itself; each
// style says so with kDlgCentered).
constexpr DialogTemplate ProgramDialog(int id, std::string_view caption, int width, int height, std::uint32_t style,
                                       std::span<const ControlTemplate> controls)
{
    return {id, caption, kDialogFont, kDialogPointSize, {0, 0, width, height}, style, controls};
}

} // namespace qx::res::detail
