#pragma once

// The errno value that stands for a Win32 error code, so that the French
// reasons of platform/file_problem.h serve both systems.

#include <windows.h>

namespace qx::platform {

// EIO for the codes a file operation does not usually give.
int ErrnoOfWin32Error(DWORD error);

// The errno value of the calling thread's last Win32 error.
int LastErrorAsErrno();

} // namespace qx::platform
