#include "platform/win32/system/rtl_version_source.h"

#include "platform/win32/system/wide_text.h"

#include <cwchar>

namespace qx::platform {

namespace {

constexpr std::size_t kServicePackLength = 127;

// NTSTATUS RtlGetVersion(RTL_OSVERSIONINFOW*): 0 is success.
using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);

bool QueryNtdll(OSVERSIONINFOW& record)
{
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr) return false;
    const auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
        reinterpret_cast<void (*)()>(::GetProcAddress(ntdll, "RtlGetVersion")));
    return rtlGetVersion != nullptr && rtlGetVersion(&record) == 0;
}

} // namespace

SystemVersion VersionFromRecord(const OSVERSIONINFOW& record)
{
    SystemVersion version;
    version.platformId = record.dwPlatformId;
    version.major = record.dwMajorVersion;
    version.minor = record.dwMinorVersion;
    version.build = record.dwBuildNumber;
    const std::size_t length = ::wcsnlen(record.szCSDVersion, std::size(record.szCSDVersion));
    version.servicePack = Cp1252FromWide({record.szCSDVersion, length});
    if (version.servicePack.size() > kServicePackLength) version.servicePack.resize(kServicePackLength);
    return version;
}

std::optional<SystemVersion> RtlVersionSource::Query() const
{
    OSVERSIONINFOW record{};
    record.dwOSVersionInfoSize = sizeof(record);
    if (QueryNtdll(record)) return VersionFromRecord(record);
    record = {};
    record.dwOSVersionInfoSize = sizeof(record);
    if (::GetVersionExW(&record) == 0) return std::nullopt;
    return VersionFromRecord(record);
}

} // namespace qx::platform
