#include "platform/posix/beside_file.h"

#include "platform/posix/left_files.h"
#include "text/beside_name.h"

#include <cerrno>
#include <chrono>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::platform {

std::optional<BesideFile> BesideFile::Create(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = path.substr(folder.size());
    RemoveLeftFiles(folder, [&name](std::string_view entry) { return IsLeftBeside(entry, name); });
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    for (unsigned i = 0; i < 100; ++i) {
        std::string beside = folder + text::BesideName(name, ::getpid(), static_cast<std::uint32_t>(ticks) + i);
        UniqueFd fd(::open(beside.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.Valid()) return BesideFile(std::move(fd), std::move(beside), path);
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

BesideFile::~BesideFile()
{
    Discard();
}

void BesideFile::Discard()
{
    if (m_beside.empty()) return;
    const int reason = errno;
    m_fd.Close();
    ::unlink(m_beside.c_str());
    m_beside.clear();
    errno = reason;
}

std::string BesideFile::WriterPath() const
{
    return "/proc/self/fd/" + std::to_string(m_fd.Get());
}

std::string BesideFile::Tail(std::size_t count) const
{
    struct stat info {};
    if (::fstat(m_fd.Get(), &info) != 0) return {};
    const auto size = static_cast<std::uint64_t>(info.st_size);
    const std::uint64_t from = size > count ? size - count : 0;
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    tail.resize(ReadAt(m_fd.Get(), from, std::span(reinterpret_cast<std::uint8_t*>(tail.data()), tail.size())));
    return tail;
}

bool BesideFile::PutInPlace()
{
    if (!m_fd.Valid()) return false;
    bool placed = ::fsync(m_fd.Get()) == 0;
    placed = m_fd.Close() && placed;
    placed = placed && std::rename(m_beside.c_str(), m_path.c_str()) == 0;
    if (placed) {
        m_beside.clear();
    } else {
        Discard();
    }
    return placed;
}

} // namespace qx::platform
