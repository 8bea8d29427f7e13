#pragma once

// The system-information services of this machine. The desktop program and
// the qxr sysinfo command build one and hand its Services() to the sysinfo
// steps. Each system makes its own parts: posix/ (uname and os-release,
// /proc, posix_spawn, the POSIX file system), win32/ (the true version, the
// module list of the provider the platform identifier chooses, the W and
// VERSION functions, CreateProcessW).

#include "sysinfo/system_services.h"

#include <memory>

namespace qx::wiring {

class LocalSystemServices {
public:
    LocalSystemServices();
    LocalSystemServices(const LocalSystemServices&) = delete;
    LocalSystemServices& operator=(const LocalSystemServices&) = delete;

    const sysinfo::SystemServices& Services() const { return m_parts->Services(); }

    // The services and the sources behind them, as one system makes them.
    class Parts {
    public:
        virtual ~Parts() = default;
        virtual const sysinfo::SystemServices& Services() const = 0;
    };

private:
    std::unique_ptr<Parts> m_parts;
};

} // namespace qx::wiring
