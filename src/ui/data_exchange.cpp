#include "ui/data_exchange.h"

#include "text/cp1252.h"

#include <vector>

namespace qx::ui {

namespace {

// The platform's validation message for a text that is too long.
constexpr std::string_view kTooManyCharacters = "Tapez %1 caractères au maximum.";
constexpr std::string_view kCountMark = "%1";

// The radio buttons of the group that starts at `controlId`, in template
// order: up to the next control that starts a group or is no radio button.
std::vector<Control*> RadioGroup(const CDialog& dialog, int controlId)
{
    std::vector<Control*> buttons;
    const res::DialogTemplate* dialogTemplate = dialog.Template();
    if (dialogTemplate == nullptr) return buttons;
    bool inGroup = false;
    for (const res::ControlTemplate& control : dialogTemplate->controls) {
        if (!inGroup) {
            inGroup = control.id == controlId;
        } else if (control.kind != res::ControlKind::AutoRadioButton || (control.style & res::kStyleGroup) != 0) {
            break;
        }
        if (!inGroup || control.kind != res::ControlKind::AutoRadioButton) continue;
        if (Control* button = dialog.GetDlgItem(control.id)) buttons.push_back(button);
    }
    return buttons;
}

std::string TooManyCharacters(int maxChars)
{
    std::string message = text::Utf8ToCp1252(kTooManyCharacters);
    message.replace(message.find(kCountMark), kCountMark.size(), std::to_string(maxChars));
    return message;
}

} // namespace

CDataExchange::CDataExchange(CDialog& dialog, DataDirection direction)
    : m_bSaveAndValidate(direction == DataDirection::FromControls)
    , m_dialog(dialog)
{
}

Control* CDataExchange::PrepareCtrl(int controlId)
{
    m_lastControl = m_dialog.GetDlgItem(controlId);
    return m_lastControl;
}

void CDataExchange::Fail()
{
    m_failed = true;
    if (m_lastControl != nullptr) m_lastControl->SetFocusAndSelectAll();
}

void DDX_Text(CDataExchange& dx, int controlId, std::string& value)
{
    if (dx.Failed()) return;
    Control* control = dx.PrepareCtrl(controlId);
    if (control == nullptr) return;
    if (dx.m_bSaveAndValidate) {
        value = control->GetText();
    } else {
        control->SetText(value);
    }
}

void DDX_Check(CDataExchange& dx, int controlId, int& value)
{
    if (dx.Failed()) return;
    Control* box = dx.PrepareCtrl(controlId);
    if (box == nullptr) return;
    if (dx.m_bSaveAndValidate) {
        value = box->GetCheck() == kChecked ? 1 : 0;
    } else {
        box->SetCheck(value == 1 ? kChecked : kUnchecked);
    }
}

void DDX_Radio(CDataExchange& dx, int controlId, int& value)
{
    if (dx.Failed()) return;
    dx.PrepareCtrl(controlId);
    const std::vector<Control*> buttons = RadioGroup(dx.m_dialog, controlId);
    if (dx.m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->GetCheck() == kChecked) value = static_cast<int>(i);
        }
    } else {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i]->SetCheck(static_cast<int>(i) == value ? kChecked : kUnchecked);
        }
    }
}

void DDV_MaxChars(CDataExchange& dx, const std::string& value, int maxChars)
{
    if (dx.Failed()) return;
    if (!dx.m_bSaveAndValidate) {
        if (Control* edit = dx.LastControl()) edit->LimitText(maxChars);
        return;
    }
    if (value.size() <= static_cast<std::size_t>(maxChars)) return;
    dx.m_dialog.ShowMessageBox(TooManyCharacters(maxChars), platform::MessageIcon::Exclamation);
    dx.Fail();
}

} // namespace qx::ui
