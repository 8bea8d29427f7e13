#include "ui/dialog.h"

#include "ui/data_exchange.h"

namespace qx::ui {

CDialog::CDialog(int templateId)
    : m_template(res::FindDialogTemplate(templateId))
{
}

CDialog::~CDialog() = default;

bool CDialog::OpenWindow()
{
    if (m_template == nullptr) return false;
    m_ended = false;
    m_window = MakeDialogWindow(*this, *m_template);
    return m_window != nullptr;
}

void CDialog::ReleaseWindow()
{
    m_window.reset();
}

int CDialog::DoModal()
{
    if (!OpenWindow()) return kDialogFailed;
    m_window->RunModal();
    ReleaseWindow();
    return m_ended ? m_endResult : IDCANCEL;
}

bool CDialog::Create()
{
    if (!OpenWindow()) return false;
    m_window->RunModeless();
    return !m_ended;
}

void CDialog::DestroyWindow()
{
    if (m_window) m_window->ShowWindow(ShowCommand::Hide);
    ReleaseWindow();
}

bool CDialog::UpdateData(DataDirection direction)
{
    if (!m_window) return false;
    CDataExchange dx(*this, direction);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CDialog::EndDialog(int result)
{
    m_ended = true;
    m_endResult = result;
    if (m_window) m_window->End(result);
}

void CDialog::ShowWindow(ShowCommand command)
{
    if (m_window) m_window->ShowWindow(command);
}

bool CDialog::IsWindowVisible() const
{
    return m_window && m_window->IsWindowVisible();
}

void CDialog::UpdateWindow()
{
    if (m_window) m_window->UpdateWindow();
}

void CDialog::SetForegroundWindow()
{
    if (m_window) m_window->SetForegroundWindow();
}

void CDialog::SetCaption(std::string_view text)
{
    if (m_window) m_window->SetCaption(text);
}

Control* CDialog::GetDlgItem(int controlId) const
{
    return m_window ? m_window->GetDlgItem(controlId) : nullptr;
}

BaseUnits CDialog::Units() const
{
    return m_window ? m_window->Units() : BaseUnits{};
}

void CDialog::ShowMessageBox(std::string_view text, platform::MessageIcon icon)
{
    if (m_window) m_window->ShowMessageBox(text, icon);
}

bool CDialog::HandleInitDialog()
{
    return OnInitDialog();
}

void CDialog::SendCommand(int command)
{
    const auto handler = m_handlers.find(command);
    if (handler != m_handlers.end()) {
        handler->second();
        return;
    }
    switch (command) {
    case IDOK: OnOK(); break;
    case IDCANCEL: OnCancel(); break;
    case ID_HELP: OnHelp(); break;
    default: break;
    }
}

void CDialog::SendSysCommand(int command)
{
    OnSysCommand(command);
}

bool CDialog::OnInitDialog()
{
    UpdateData(DataDirection::ToControls);
    return true;
}

void CDialog::DoDataExchange(CDataExchange&) {}

void CDialog::OnOK()
{
    if (!UpdateData(DataDirection::FromControls)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnHelp() {}

void CDialog::OnSysCommand(int) {}

void CDialog::OnCommand(int command, std::function<void()> handler)
{
    m_handlers[command] = std::move(handler);
}

void CDialog::AppendSystemMenu(int command, std::string_view text)
{
    if (m_window) m_window->AppendSystemMenu(command, text);
}

} // namespace qx::ui
