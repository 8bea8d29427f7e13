#include "wiring/local_system_services.h"

#include "platform/posix/linux_version_source.h"
#include "platform/posix/posix_files.h"
#include "platform/posix/posix_program_runner.h"
#include "platform/posix/proc_process_source.h"
#include "sysinfo/image_file_versions.h"
#include "text/path_parts.h"

namespace qx::wiring {
namespace {

struct PosixParts final : LocalSystemServices::Parts {
    const sysinfo::SystemServices& Services() const override { return services; }

    platform::LinuxVersionSource version;
    platform::ProcProcessSource processes;
    platform::PosixFiles files;
    platform::PosixFiles moduleFiles{platform::FinalLink::Refuse};
    sysinfo::ImageFileVersions versions{files};
    sysinfo::ImageFileVersions moduleVersions{moduleFiles};
    platform::PosixProgramRunner programs;
    // /proc gives every process's modules as the NT provider sees them.
    sysinfo::SystemServices services{version, processes, sysinfo::Provider::Nt,
                                     text::FileNamePart(platform::OwnExecutablePath()), files, versions, moduleVersions, files,
                                     programs};
};

} // namespace

LocalSystemServices::LocalSystemServices() : m_parts(std::make_unique<PosixParts>()) {}

} // namespace qx::wiring
