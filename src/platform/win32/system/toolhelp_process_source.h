#pragma once

// ProcessSource of the Windows 95 family's kind: the Toolhelp32 snapshots of
// kernel32, looked up at run time ("CreateToolhelp32Snapshot",
// "Process32FirstW", "Process32NextW", "Module32FirstW", "Module32NextW").
// Each module is named as the snapshot names it (szModule) with its full
// path (szExePath). A 64-bit program asks for the 32-bit modules too.

#include "platform/process_source.h"
#include "platform/win32/system/win32_handles.h"

#include <tlhelp32.h>

namespace qx::platform {

class ToolhelpProcessSource final : public ProcessSource {
public:
    ToolhelpProcessSource();

    // Nothing when an entry point is missing or no snapshot can be taken;
    // an empty list when the snapshot names no first process.
    std::optional<std::vector<ProcessId>> ListProcesses() override;
    // Nothing when no module snapshot of the process can be taken.
    std::optional<std::vector<LoadedModule>> ReadModules(ProcessId process) override;
    std::optional<std::string> WinePrefixOf(ProcessId process) override;

private:
    using SnapshotFunction = HANDLE(WINAPI*)(DWORD, DWORD);
    using ProcessWalkFunction = BOOL(WINAPI*)(HANDLE, PROCESSENTRY32W*);
    using ModuleWalkFunction = BOOL(WINAPI*)(HANDLE, MODULEENTRY32W*);

    bool IsBound() const;

    Library m_kernel;
    SnapshotFunction m_snapshot;
    ProcessWalkFunction m_processFirst;
    ProcessWalkFunction m_processNext;
    ModuleWalkFunction m_moduleFirst;
    ModuleWalkFunction m_moduleNext;
};

} // namespace qx::platform
