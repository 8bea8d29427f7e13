#include "report/viewer/report_viewer_dlg.h"

#include "bitmap/png_writer.h"
#include "platform/files.h"
#include "report/dialogs/title_font.h"
#include "resources/dialog_ids.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "ui/data_exchange.h"

namespace qx::report {
namespace {

constexpr const char* kLineEnd = "\r\n";

// The two lists of a box, each under its heading as the report text has it.
std::string Lists(res::StringId firstHeading, const std::string& first, res::StringId secondHeading,
                  const std::string& second)
{
    return LoadResString(firstHeading) + kLineEnd + first + kLineEnd + LoadResString(secondHeading) + kLineEnd + second;
}

} // namespace

CReportViewerDlg::CReportViewerDlg(ViewedReport report, ViewerServices services)
    : CDialog(res::kDialogViewer)
    , m_report(std::move(report))
    , m_services(std::move(services))
    , m_shown(m_report.reprint.record)
{
    m_shown.m_strLoadedDlls =
        Lists(res::kLabelDll16, m_shown.m_strDll16, res::kLabelModules32, m_shown.m_strModules32);
    OnCommand(res::kIdPrintButton, [this] { OnPrint(); });
    OnCommand(res::kIdSaveImageButton, [this] { OnSaveImage(); });
    OnCommand(res::kIdActualSize, [this] { OnActualSize(); });
}

bool CReportViewerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (ui::Control* title = GetDlgItem(res::kIdTitle)) title->SetFont(kTitleFont);
    if (ui::Control* files = GetDlgItem(res::kIdFilesOnDisk)) {
        files->SetText(Lists(res::kLabelExeOnDisk, m_shown.m_strExeOnDisk, res::kLabelDllOnDisk, m_shown.m_strDllOnDisk));
    }
    if (ui::Control* image = GetDlgItem(res::kIdScreenImage)) image->SetImage(m_report.reprint.image);
    SetCaption(ViewerCaption(m_report));
    return true;
}

void CReportViewerDlg::DoDataExchange(ui::CDataExchange& dx)
{
    // Filled once when the window opens; the controls are never read back.
    record::Identity& identity = m_shown.m_identity;
    ui::DDX_Text(dx, res::kIdName, identity.m_strName);
    ui::DDX_Text(dx, res::kIdCompany, identity.m_strCompany);
    ui::DDX_Text(dx, res::kIdAddress, identity.m_strAddress);
    ui::DDX_Text(dx, res::kIdPostalCode, identity.m_strPostalCode);
    ui::DDX_Text(dx, res::kIdSerial, identity.m_strSerial);
    ui::DDX_Text(dx, res::kIdTown, identity.m_strTown);
    ui::DDX_Text(dx, res::kIdPhone, identity.m_strPhone);
    ui::DDX_Text(dx, res::kIdFax, identity.m_strFax);
    ui::DDX_Text(dx, res::kIdEmail, identity.m_strEmail);
    ui::DDX_Text(dx, res::kIdDescription, m_shown.m_strDescription);
    ui::DDX_Text(dx, res::kIdSteps, m_shown.m_strSteps);
    ui::DDX_Text(dx, res::kIdComments, m_shown.m_strComments);
    ui::DDX_Radio(dx, res::kIdReproducibleYes, m_shown.m_nReproducible);
    ui::DDX_Radio(dx, res::kIdTestMode16, m_shown.m_nTestMode);
    ui::DDX_Text(dx, res::kIdWindowsVersion, m_shown.m_strWindowsVersion);
    ui::DDX_Text(dx, res::kIdLoadedDlls, m_shown.m_strLoadedDlls);
}

void CReportViewerDlg::OnPrint()
{
    if (!m_services.print) return;
    if (m_services.print(m_report.reprint, Owner()) == ReprintOutcome::Failed)
        ShowMessageBox(LoadResString(res::kMsgPrintFailed));
}

void CReportViewerDlg::OnSaveImage()
{
    if (!m_services.chooseImageFile) return;
    const std::optional<std::string> path = m_services.chooseImageFile(Owner(), ImageFileName(m_report));
    if (!path) return;
    const std::optional<std::vector<std::uint8_t>> png = bitmap::EncodePng(m_report.pixels);
    if (png && platform::WriteWholeFile(*path, *png)) return;
    std::string message = LoadResString(res::kMsgImageNotSaved);
    if (const std::size_t at = message.find("%1"); at != std::string::npos) message.replace(at, 2, *path);
    ShowMessageBox(message);
}

void CReportViewerDlg::OnActualSize()
{
    const ui::Control* box = GetDlgItem(res::kIdActualSize);
    ui::Control* image = GetDlgItem(res::kIdScreenImage);
    if (box != nullptr && image != nullptr) image->SetActualSize(box->GetCheck() == ui::kChecked);
}

platform::OwnerWindow* CReportViewerDlg::Owner() const
{
    return Window() == nullptr ? nullptr : Window()->Owner();
}

std::vector<std::unique_ptr<CReportViewerDlg>> OpenReportViewers(const std::vector<std::string>& paths,
                                                                 const ViewerServices& services,
                                                                 std::vector<std::string>& errors)
{
    std::vector<std::unique_ptr<CReportViewerDlg>> viewers;
    for (const std::string& path : paths) {
        ViewerOpening opened = OpenViewedReport(path);
        if (!opened.report) {
            errors.push_back(std::move(opened.error));
            continue;
        }
        auto viewer = std::make_unique<CReportViewerDlg>(std::move(*opened.report), services);
        if (viewer->Create()) viewers.push_back(std::move(viewer));
    }
    return viewers;
}

} // namespace qx::report
