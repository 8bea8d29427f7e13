#include "report/archive/report_read.h"

#include "platform/interruptions.h"
#include "platform/work_directory.h"

namespace qx::report {

ReportResult ReadReport(const std::string& archivePath)
{
    const qx::platform::HeldInterruptions held;
    const qx::platform::WorkDirectory work;
    if (!work.Made()) return ReportResult{ReportError::NoWorkFile, {}};
    return ReadReportArchive(archivePath, work.Path());
}

} // namespace qx::report
