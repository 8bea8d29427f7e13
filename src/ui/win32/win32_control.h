#pragma once

// A control of the dialog layer as the Win32 child window the template
// made, driven by its own messages.

#include "ui/control.h"
#include "resources/dialog_template.h"
#include "ui/win32/picture_window.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

namespace qx::ui {

class Win32Control final : public Control {
public:
    // `name` is what a screen reader says for the control (UTF-8; empty when
    // its own text is); `makeFont` turns a logical font into a font handle
    // that the dialog window owns until it closes.
    Win32Control(HWND window, res::ControlKind kind, std::string name,
                 std::function<HFONT(const LogicalFont&)> makeFont);

    HWND Handle() const { return m_window; }

    std::string GetText() const override;
    void SetText(std::string_view text) override;
    int GetCheck() const override;
    void SetCheck(int check) override;
    void LimitText(int maxChars) override;
    void SetPos(int position) override;
    int GetPos() const override;
    void SetFont(const LogicalFont& font) override;
    bool IsWindowEnabled() const override;
    void SetFocusAndSelectAll() override;
    void SetImage(const Bitmap& image) override;
    void SetActualSize(bool actualSize) override;

private:
    bool IsOneLineEdit() const;
    // The picture window over a picture control's frame, made when first
    // needed; null for the other kinds.
    PictureWindow* Picture();

    HWND m_window;
    res::ControlKind m_kind;
    std::string m_name;
    std::function<HFONT(const LogicalFont&)> m_makeFont;
    std::unique_ptr<PictureWindow> m_picture;
};

} // namespace qx::ui
