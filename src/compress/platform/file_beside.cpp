#include "compress/platform/file_beside.h"

#include "compress/platform/file_slots.h"
#include "compress/platform/last_error.h"

namespace qx::compress {

void BesideFile::Discard()
{
    if (handle_ == kBadHandle) return;
    const ErrorCode reason = LastFileError();
    CloseHandle(handle_);
    handle_ = kBadHandle;
    DeleteFileByName(besidePath_.c_str());
    // The caller reports why the file was given up, not how it went.
    SetLastFileError(reason);
}

} // namespace qx::compress
