#pragma once

// The numbers of the program's Win32 resources (qxbeta.rc), as the
// resources' own data names them.

namespace qx::platform {

inline constexpr int kIconApp = 128;
inline constexpr int kCursorPick = 133;

} // namespace qx::platform
