#include "compress/platform/file_beside.h"

#include "compress/platform/file_slots.h"
#include "compress/platform/last_error.h"

namespace qx::compress {

void BesideFile::Discard()
{
    if (m_handle == kBadHandle) return;
    const ErrorCode reason = LastFileError();
    CloseHandle(m_handle);
    m_handle = kBadHandle;
    DeleteFileByName(m_besidePath.c_str());
    // The caller reports why the file was given up, not how it went.
    SetLastFileError(reason);
}

} // namespace qx::compress
