#include "platform/win32/system/toolhelp_process_source.h"

#include "platform/win32/system/wide_text.h"

#include <cwchar>

namespace qx::platform {

namespace {

// A 64-bit program sees a 32-bit process's own modules only when it asks.
constexpr DWORD kModuleKinds = sizeof(void*) == 8 ? TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32 : TH32CS_SNAPMODULE;
// A module snapshot of a process that is loading a module fails with
// ERROR_BAD_LENGTH; asking again gets it.
constexpr int kSnapshotTries = 4;

std::string Utf8Of(const wchar_t* text, std::size_t capacity)
{
    return Utf8FromWide({text, ::wcsnlen(text, capacity)});
}

} // namespace

ToolhelpProcessSource::ToolhelpProcessSource()
    : m_kernel(L"kernel32.dll"),
      m_snapshot(m_kernel.Function<SnapshotFunction>("CreateToolhelp32Snapshot")),
      m_processFirst(m_kernel.Function<ProcessWalkFunction>("Process32FirstW")),
      m_processNext(m_kernel.Function<ProcessWalkFunction>("Process32NextW")),
      m_moduleFirst(m_kernel.Function<ModuleWalkFunction>("Module32FirstW")),
      m_moduleNext(m_kernel.Function<ModuleWalkFunction>("Module32NextW"))
{
}

bool ToolhelpProcessSource::IsBound() const
{
    return m_snapshot && m_processFirst && m_processNext && m_moduleFirst && m_moduleNext;
}

std::optional<std::vector<ProcessId>> ToolhelpProcessSource::ListProcesses()
{
    if (!IsBound()) return std::nullopt;
    const UniqueHandle snapshot(m_snapshot(TH32CS_SNAPPROCESS, 0));
    if (!IsValid(snapshot)) return std::nullopt;
    std::vector<ProcessId> processes;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = m_processFirst(snapshot.get(), &entry); more; more = m_processNext(snapshot.get(), &entry))
        processes.push_back(entry.th32ProcessID);
    return processes;
}

std::optional<std::vector<LoadedModule>> ToolhelpProcessSource::ReadModules(ProcessId process)
{
    if (!IsBound()) return std::nullopt;
    UniqueHandle snapshot;
    for (int attempt = 0; attempt < kSnapshotTries && !IsValid(snapshot); ++attempt) {
        snapshot.reset(m_snapshot(kModuleKinds, process));
        if (!IsValid(snapshot) && ::GetLastError() != ERROR_BAD_LENGTH) break;
    }
    if (!IsValid(snapshot)) return std::nullopt;
    std::vector<LoadedModule> modules;
    MODULEENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = m_moduleFirst(snapshot.get(), &entry); more; more = m_moduleNext(snapshot.get(), &entry))
        modules.push_back({Utf8Of(entry.szModule, std::size(entry.szModule)),
                           Utf8Of(entry.szExePath, std::size(entry.szExePath))});
    return modules;
}

std::optional<std::string> ToolhelpProcessSource::WinePrefixOf(ProcessId)
{
    return std::nullopt;
}

} // namespace qx::platform
