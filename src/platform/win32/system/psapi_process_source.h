#pragma once

// ProcessSource of the Windows NT family: PSAPI.DLL, loaded at run time
// ("EnumProcesses", "EnumProcessModules", "GetModuleFileNameExW"). Each
// process is opened for query and read access (0x410); its modules come in
// the order the system lists them, the executable first, each named by the
// file name part of its full path. A process that lists more modules than
// the first array holds is asked again with a larger one, so no module is
// left out. A 64-bit program asks for the 32-bit modules too
// ("EnumProcessModulesEx", where the system has it), since the environment's
// processes are 32-bit.

#include "platform/process_source.h"
#include "platform/win32/system/win32_handles.h"

namespace qx::platform {

class PsapiProcessSource final : public ProcessSource {
public:
    PsapiProcessSource();

    // Nothing when PSAPI.DLL or one of its entry points is missing, or the
    // enumeration fails.
    std::optional<std::vector<ProcessId>> ListProcesses() override;
    std::optional<std::vector<LoadedModule>> ReadModules(ProcessId process) override;
    // Windows programs run natively here: no Wine prefix.
    std::optional<std::string> WinePrefixOf(ProcessId process) override;

private:
    using EnumProcessesFunction = BOOL(WINAPI*)(DWORD*, DWORD, DWORD*);
    using EnumProcessModulesFunction = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*);
    using EnumProcessModulesExFunction = BOOL(WINAPI*)(HANDLE, HMODULE*, DWORD, DWORD*, DWORD);
    using GetModuleFileNameExFunction = DWORD(WINAPI*)(HANDLE, HMODULE, wchar_t*, DWORD);

    std::optional<std::vector<HMODULE>> ModuleHandles(HANDLE process) const;
    std::string ModulePath(HANDLE process, HMODULE module) const;

    Library m_psapi;
    EnumProcessesFunction m_enumProcesses;
    EnumProcessModulesFunction m_enumProcessModules;
    EnumProcessModulesExFunction m_enumProcessModulesEx;
    GetModuleFileNameExFunction m_getModuleFileNameEx;
};

} // namespace qx::platform
