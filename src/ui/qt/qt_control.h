#pragma once

// A control of the dialog layer as the Qt widget the template made.

#include "ui/control.h"

#include <QPointer>
#include <QWidget>

namespace qx::ui {

class QtControl final : public Control {
public:
    explicit QtControl(QWidget& widget) : m_widget(&widget) {}

    QWidget* Widget() const { return m_widget.data(); }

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
    QPointer<QWidget> m_widget; // owned by the dialog window
};

// The widget behind a control of the Qt realisation; null for null.
QWidget* WidgetOf(const Control* control);

} // namespace qx::ui
