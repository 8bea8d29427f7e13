// The version line from the system's true version: RtlGetVersion, which
// Windows does not adjust for programs without a manifest entry for it.
//
//   version_test EXPECTED_LINE [WHAT_GETVERSIONEX_SAYS]
//
// The second argument, "major.minor.build", is what GetVersionExW tells
// this program, which has no manifest: on Windows 10 and 11 it says 6.2, as
// Wine does when it stands for them, so the line must come from elsewhere.

#include "win32_test_support.h"

#include "platform/win32/system/rtl_version_source.h"
#include "sysinfo/windows_version.h"

#include <cstring>

namespace {

using namespace qx;

OSVERSIONINFOW Record(DWORD platform, DWORD major, DWORD minor, DWORD build, const wchar_t* servicePack)
{
    OSVERSIONINFOW record{};
    record.dwOSVersionInfoSize = sizeof(record);
    record.dwPlatformId = platform;
    record.dwMajorVersion = major;
    record.dwMinorVersion = minor;
    record.dwBuildNumber = build;
    std::wcsncpy(record.szCSDVersion, servicePack, std::size(record.szCSDVersion) - 1);
    return record;
}

} // namespace

int main(int argc, char** argv)
{
    win32_test::Checks checks;
    if (argc < 2) return 64;
    const std::optional<platform::SystemVersion> version = platform::RtlVersionSource().Query();
    checks.Expect(version.has_value(), "the version is known");
    if (version) checks.ExpectEq(sysinfo::FormatVersionLine(*version), std::string(argv[1]), "the version line");
    if (argc >= 3) {
        OSVERSIONINFOW told{};
        told.dwOSVersionInfoSize = sizeof(told);
        ::GetVersionExW(&told);
        const std::string said = std::to_string(told.dwMajorVersion) + "." + std::to_string(told.dwMinorVersion) + "." +
                                 std::to_string(told.dwBuildNumber);
        checks.ExpectEq(said, std::string(argv[2]), "what GetVersionExW tells a program without a manifest");
    }

    // What the line makes of the record's values, the service-pack text
    // converted from UTF-16.
    struct Case {
        OSVERSIONINFOW record;
        std::string line;
    };
    const Case cases[] = {
        {Record(2, 4, 0, 1381, L"Service Pack 3"), "NT 4.0.1381 Service Pack 3"},
        {Record(2, 10, 0, 22631, L""), "NT 10.0.22631 "},
        {Record(1, 4, 10, 2222, L" A "), "95 4.10.2222  A "},
        {Record(2, 6, 1, 7601, L"Service Pack 1 \u00E9\u0141"), "NT 6.1.7601 Service Pack 1 \xE9?"},
    };
    for (const Case& c : cases)
        checks.ExpectEq(sysinfo::FormatVersionLine(platform::VersionFromRecord(c.record)), c.line, c.line);
    return checks.Finish();
}
