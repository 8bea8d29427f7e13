#pragma once

// The printers of a Qt desktop for qxr print: the print dialog, and Qt's PDF
// writer, which needs no display (Qt's offscreen platform then). The PDF is
// written beside its name and put there only once whole.

#include "print_archive.h"

#include "platform/posix/beside_file.h"

#include <QApplication>

#include <optional>

namespace qxr {

class QtPrintDevices final : public PrintDevices {
public:
    std::string Prepare(bool toPdf) override;
    std::unique_ptr<qx::platform::Printer> Choose(const std::string& documentName) override;
    std::unique_ptr<qx::platform::Printer> Pdf(const std::string& path, const std::string& documentName,
                                               std::string& why) override;
    std::string FinishPdf() override;

private:
    int m_argc = 1;
    char m_name[4] = "qxr";
    char* m_argv[2] = {m_name, nullptr};
    std::optional<QApplication> m_app;
    std::optional<qx::platform::BesideFile> m_pdf;
};

} // namespace qxr
