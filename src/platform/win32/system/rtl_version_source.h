#pragma once

// VersionSource for Windows. GetVersionExW tells a program without a
// compatibility manifest entry for Windows 10 that it runs on Windows 8
// (6.2); RtlGetVersion of ntdll, looked up at run time, tells the truth, so
// Windows 10 and 11 are reported as 10.0 with their real build number.
// GetVersionExW stands in only where ntdll has no RtlGetVersion.

#include "platform/version_source.h"

#include <windows.h>

namespace qx::platform {

class RtlVersionSource final : public VersionSource {
public:
    std::optional<SystemVersion> Query() const override;
};

// The five values of the version line from the system's version record; the
// service-pack text in Windows-1252, at most 127 characters.
SystemVersion VersionFromRecord(const OSVERSIONINFOW& record);

} // namespace qx::platform
