#include "qt_print_devices.h"

#include "platform/file_problem.h"
#include "platform/qt/printer/printer_dialog.h"

#include <cerrno>
#include <cstdlib>

namespace qxr {
namespace {

// A PDF file ends with this mark, and a line end or two.
constexpr const char* kPdfEnd = "%%EOF";
constexpr std::size_t kPdfTail = 8;

bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

} // namespace

std::string QtPrintDevices::Prepare(bool toPdf)
{
    // Straight to a file, no display is needed: Qt's offscreen platform.
    if (toPdf && !HasDisplay()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!HasDisplay()) return "pas d'affichage pour la boîte d'impression (--pdf FICHIER)";
    m_app.emplace(m_argc, m_argv);
    return {};
}

std::unique_ptr<qx::platform::Printer> QtPrintDevices::Choose(const std::string& documentName)
{
    return qx::platform::qt::ChoosePrinter(nullptr, documentName);
}

std::unique_ptr<qx::platform::Printer> QtPrintDevices::Pdf(const std::string& path, const std::string& documentName,
                                                           std::string& why)
{
    std::optional<qx::platform::BesideFile> made = qx::platform::BesideFile::Create(path);
    if (!made) {
        why = qx::platform::FrenchReason(errno);
        return nullptr;
    }
    m_pdf.emplace(std::move(*made));
    return qx::platform::qt::MakePdfPrinter(QString::fromLocal8Bit(m_pdf->WriterPath().c_str()), documentName);
}

std::string QtPrintDevices::FinishPdf()
{
    if (!m_pdf) return {};
    // Qt does not report a write that failed on the way: a PDF file ends
    // with its end mark, or it is not whole.
    if (m_pdf->Tail(kPdfTail).find(kPdfEnd) == std::string::npos) return "le fichier est incomplet";
    if (!m_pdf->PutInPlace()) return qx::platform::FrenchReason(errno);
    return {};
}

} // namespace qxr
