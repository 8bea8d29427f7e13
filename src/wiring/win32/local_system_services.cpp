#include "wiring/local_system_services.h"

#include "platform/win32/system/psapi_process_source.h"
#include "platform/win32/system/rtl_version_source.h"
#include "platform/win32/system/toolhelp_process_source.h"
#include "platform/win32/system/version_api.h"
#include "platform/win32/system/wide_text.h"
#include "platform/win32/system/win32_program_runner.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace qx::wiring {

namespace {

// The platform identifiers of the two families.
constexpr std::uint32_t kWindowsNt = 2;
constexpr std::uint32_t kWindows95 = 1;

// A system of neither family: no process can be enumerated.
class NoProcesses final : public platform::ProcessSource {
public:
    std::optional<std::vector<platform::ProcessId>> ListProcesses() override { return std::nullopt; }
    std::optional<std::vector<platform::LoadedModule>> ReadModules(platform::ProcessId) override { return std::nullopt; }
    std::optional<std::string> WinePrefixOf(platform::ProcessId) override { return std::nullopt; }
};

std::unique_ptr<platform::ProcessSource> ProcessesOf(std::uint32_t platformId)
{
    if (platformId == kWindowsNt) return std::make_unique<platform::PsapiProcessSource>();
    if (platformId == kWindows95) return std::make_unique<platform::ToolhelpProcessSource>();
    return std::make_unique<NoProcesses>();
}

std::string ProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return platform::Utf8FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

// "%s.EXE" of the program file's name without its extension, as the module
// list leaves the program's own processes out.
std::string OwnExecutableName(std::string_view programPath)
{
    const auto separator = programPath.find_last_of("\\/");
    std::string_view name = separator == std::string_view::npos ? programPath : programPath.substr(separator + 1);
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name) + ".EXE";
}

struct Win32Parts final : LocalSystemServices::Parts {
    const sysinfo::SystemServices& Services() const override { return services; }

    platform::RtlVersionSource version;
    std::uint32_t platformId = version.Query().value_or(platform::SystemVersion{}).platformId;
    std::unique_ptr<platform::ProcessSource> processes = ProcessesOf(platformId);
    platform::VersionApiFileVersions versions;
    platform::Win32ProgramRunner programs;
    sysinfo::SystemServices services{version,
                                     *processes,
                                     platformId == kWindows95 ? sysinfo::Provider::Win95 : sysinfo::Provider::Nt,
                                     OwnExecutableName(ProgramPath()),
                                     platform::LocalFiles(),
                                     versions,
                                     versions,
                                     platform::LocalFiles(),
                                     programs};
};

} // namespace

LocalSystemServices::LocalSystemServices() : m_parts(std::make_unique<Win32Parts>()) {}

} // namespace qx::wiring
