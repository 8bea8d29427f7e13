#pragma once

// The exit status of a report archive that could not be read.

#include "exit_codes.h"
#include "report/archive/report_archive_reader.h"

namespace qxr {

inline int StatusOf(qx::report::ReportError error)
{
    switch (error) {
    case qx::report::ReportError::None: return kExitOk;
    case qx::report::ReportError::ArchiveMissing:
    case qx::report::ReportError::ArchiveUnread: return kExitNoInput;
    case qx::report::ReportError::VolumeFull:
    case qx::report::ReportError::NoWorkFile: return kExitCannotWrite;
    case qx::report::ReportError::ArchiveDamaged:
    case qx::report::ReportError::NoBitmap:
    case qx::report::ReportError::TooLarge: break;
    }
    return kExitDataError;
}

} // namespace qxr
