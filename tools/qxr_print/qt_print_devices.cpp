#include "qt_print_devices.h"

#include "platform/qt/printer/printer_dialog.h"

#include <cstdlib>

namespace qxr {
namespace {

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
                                                           std::string& /*why*/)
{
    return qx::platform::qt::MakePdfPrinter(QString::fromLocal8Bit(path.c_str()), documentName);
}

} // namespace qxr
