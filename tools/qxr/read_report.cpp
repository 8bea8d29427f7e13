#include "read_report.h"

#include "platform/interruptions.h"
#include "qxr_report/work_directory.h"

namespace qxr {

ReportResult ReadReport(const std::string& archivePath)
{
    const qx::platform::HeldInterruptions held;
    const WorkDirectory work;
    if (!work.Made()) return ReportResult{ReportError::NoWorkFile, {}};
    return ReadReportArchive(archivePath, work.Path());
}

} // namespace qxr
