#include "platform/work_directory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace qx::platform {

WorkDirectory::WorkDirectory()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/qxr-XXXXXX";
    if (::mkdtemp(pattern.data())) m_path = pattern;
}

WorkDirectory::~WorkDirectory()
{
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

WorkFile::WorkFile(const std::string& directory)
{
    std::string pattern = directory + "/.qxr-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return;
    ::close(fd);
    m_path = pattern;
}

WorkFile::~WorkFile()
{
    if (!m_path.empty()) ::unlink(m_path.c_str());
}

} // namespace qx::platform
