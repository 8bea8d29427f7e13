#pragma once

// The system-information services of this Windows machine: the true version
// (RtlGetVersion), the module list of the provider the platform identifier
// chooses (PSAPI on the NT family, Toolhelp32 on the 95 family), the files
// and versions through the W and VERSION functions, CreateProcessW. The
// Windows program builds one and hands its Services() to the sysinfo steps.

#include "sysinfo/system_services.h"

#include <memory>
#include <string>
#include <string_view>

namespace qx::wiring {

class LocalSystemServices {
public:
    LocalSystemServices();
    ~LocalSystemServices();
    LocalSystemServices(const LocalSystemServices&) = delete;
    LocalSystemServices& operator=(const LocalSystemServices&) = delete;

    const sysinfo::SystemServices& Services() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// "%s.EXE" of the program file's name without its extension, as the module
// list leaves the program's own processes out.
std::string OwnExecutableName(std::string_view programPath);

} // namespace qx::wiring
