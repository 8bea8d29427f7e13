#include "report/dialogs/small_dialogs.h"

#include "resources/dialog_ids.h"
#include "resources/product_mark.h"
#include "text/cp1252.h"
#include "ui/data_exchange.h"

namespace qx::report {

CAboutDlg::CAboutDlg()
    : CDialog(res::kDialogAbout)
{
}

bool CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_strVersion = text::Utf8ToCp1252(res::kVersionText);
    UpdateData(ui::DataDirection::ToControls);
    return true;
}

void CAboutDlg::DoDataExchange(ui::CDataExchange& dx)
{
    ui::DDX_Text(dx, res::kIdVersionText, m_strVersion);
}

CProgressDlg::CProgressDlg()
    : CDialog(res::kDialogProgress)
{
}

void CProgressDlg::SetPos(int position)
{
    ui::Control* bar = GetDlgItem(res::kIdProgressBar);
    if (bar == nullptr) return;
    bar->SetPos(position);
    // The long steps block the thread: the window is painted before they go on.
    if (IsWindowVisible()) UpdateWindow();
}

int CProgressDlg::Position() const
{
    const ui::Control* bar = GetDlgItem(res::kIdProgressBar);
    return bar == nullptr ? -1 : bar->GetPos();
}

void CProgressDlg::ShowAndPaint()
{
    ShowWindow(ui::ShowCommand::Show);
    UpdateWindow();
}

CBusyDlg::CBusyDlg()
    : CDialog(res::kDialogBusy)
{
}

bool CBusyDlg::CreateAndPaint()
{
    if (!Create()) return false;
    UpdateWindow();
    return true;
}

} // namespace qx::report
