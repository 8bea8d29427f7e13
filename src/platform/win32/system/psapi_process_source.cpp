#include "platform/win32/system/psapi_process_source.h"

#include "platform/win32/system/wide_text.h"

namespace qx::platform {

namespace {

constexpr DWORD kFirstIdBufferBytes = 1024;
constexpr DWORD kQueryAndRead = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ; // 0x410
constexpr std::size_t kFirstModuleCount = 100;
// Modules may be loaded between two questions: ask a few times at most.
constexpr int kModuleListTries = 4;
constexpr DWORD kFirstPathLength = MAX_PATH;
constexpr DWORD kLongestPath = 32768;
// LIST_MODULES_ALL: the 32-bit and the 64-bit modules of a process.
constexpr DWORD kAllModules = 0x03;

std::string FileNameOf(const std::string& path)
{
    const auto separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

} // namespace

PsapiProcessSource::PsapiProcessSource()
    : m_psapi(L"psapi.dll"),
      m_enumProcesses(m_psapi.Function<EnumProcessesFunction>("EnumProcesses")),
      m_enumProcessModules(m_psapi.Function<EnumProcessModulesFunction>("EnumProcessModules")),
      m_enumProcessModulesEx(sizeof(void*) == 8 ? m_psapi.Function<EnumProcessModulesExFunction>("EnumProcessModulesEx")
                                                : nullptr),
      m_getModuleFileNameEx(m_psapi.Function<GetModuleFileNameExFunction>("GetModuleFileNameExW"))
{
}

std::optional<std::vector<ProcessId>> PsapiProcessSource::ListProcesses()
{
    if (!m_enumProcesses || !m_enumProcessModules || !m_getModuleFileNameEx) return std::nullopt;
    // A full buffer may have left processes out: double it until it is not full.
    for (DWORD bytes = kFirstIdBufferBytes;; bytes *= 2) {
        std::vector<DWORD> ids(bytes / sizeof(DWORD));
        DWORD written = 0;
        if (!m_enumProcesses(ids.data(), bytes, &written)) return std::nullopt;
        if (written < bytes) {
            ids.resize(written / sizeof(DWORD));
            return std::vector<ProcessId>(ids.begin(), ids.end());
        }
    }
}

std::optional<std::vector<HMODULE>> PsapiProcessSource::ModuleHandles(HANDLE process) const
{
    std::vector<HMODULE> handles(kFirstModuleCount);
    for (int attempt = 0; attempt < kModuleListTries; ++attempt) {
        const DWORD bytes = static_cast<DWORD>(handles.size() * sizeof(HMODULE));
        DWORD needed = 0;
        const BOOL listed = m_enumProcessModulesEx ? m_enumProcessModulesEx(process, handles.data(), bytes, &needed, kAllModules)
                                                   : m_enumProcessModules(process, handles.data(), bytes, &needed);
        if (!listed) return std::nullopt;
        if (needed <= bytes) {
            handles.resize(needed / sizeof(HMODULE));
            return handles;
        }
        handles.resize(needed / sizeof(HMODULE));
    }
    // Still growing: the handles that the last answer filled in.
    return handles;
}

std::string PsapiProcessSource::ModulePath(HANDLE process, HMODULE module) const
{
    for (DWORD length = kFirstPathLength; length <= kLongestPath; length *= 2) {
        std::wstring path(length, L'\0');
        const DWORD copied = m_getModuleFileNameEx(process, module, path.data(), length);
        if (copied == 0) return {};
        if (copied < length - 1) {
            path.resize(copied);
            return Utf8FromWide(path);
        }
    }
    return {};
}

std::optional<std::vector<LoadedModule>> PsapiProcessSource::ReadModules(ProcessId process)
{
    if (!m_enumProcessModules || !m_getModuleFileNameEx) return std::nullopt;
    const UniqueHandle handle(::OpenProcess(kQueryAndRead, FALSE, process));
    if (!handle) return std::nullopt;
    const std::optional<std::vector<HMODULE>> handles = ModuleHandles(handle.get());
    if (!handles) return std::nullopt;
    std::vector<LoadedModule> modules;
    modules.reserve(handles->size());
    for (const HMODULE module : *handles) {
        std::string path = ModulePath(handle.get(), module);
        std::string name = FileNameOf(path);
        modules.push_back({std::move(name), std::move(path)});
    }
    return modules;
}

std::optional<std::string> PsapiProcessSource::WinePrefixOf(ProcessId)
{
    return std::nullopt;
}

} // namespace qx::platform
