#include "read_report.h"

#include "platform/interruptions.h"
#include "platform/work_directory.h"

namespace qxr {

qx::report::ReportResult ReadReport(const std::string& archivePath)
{
    const qx::platform::HeldInterruptions held;
    const qx::platform::WorkDirectory work;
    if (!work.Made()) return qx::report::ReportResult{qx::report::ReportError::NoWorkFile, {}};
    return qx::report::ReadReportArchive(archivePath, work.Path());
}

} // namespace qxr
