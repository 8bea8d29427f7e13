#include "platform/posix/posix_files.h"

#include "platform/posix/beside_file.h"
#include "platform/posix/descriptor_io.h"
#include "platform/posix/safe_open.h"
#include "platform/posix/whole_files.h"
#include "platform/posix/wildcard.h"
#include "text/path_parts.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::platform {
namespace {

class PosixReadableFile final : public ReadableFile {
public:
    explicit PosixReadableFile(UniqueFd fd) : m_fd(std::move(fd)) {}

    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) override
    {
        return platform::ReadAt(m_fd.Get(), offset, into);
    }

private:
    UniqueFd m_fd;
};

struct DirectoryCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// Small writes are gathered into one system call per kGatherBytes: a
// screen's pixels go out in pieces of 4096 bytes, and a system call per
// piece took as long as the copy itself. A failed system call fails the
// Write that made it, every later one and Close.
class PosixOutputFile final : public OutputFile {
public:
    explicit PosixOutputFile(UniqueFd fd) : m_fd(std::move(fd)) {}
    ~PosixOutputFile() override { Flush(); }

    PosixOutputFile(const PosixOutputFile&) = delete;
    PosixOutputFile& operator=(const PosixOutputFile&) = delete;

    std::size_t Write(std::span<const std::uint8_t> bytes) override
    {
        if (!m_fd.Valid() || m_failed) return 0;
        if (m_gathered.size() + bytes.size() > kGatherBytes && !Flush()) return 0;
        if (bytes.size() >= kGatherBytes) {
            const std::size_t written = WriteAll(m_fd.Get(), bytes);
            m_failed = written != bytes.size();
            return written;
        }
        m_gathered.insert(m_gathered.end(), bytes.begin(), bytes.end());
        return bytes.size();
    }

    bool Close() override
    {
        const bool flushed = Flush();
        return m_fd.Close() && flushed;
    }

private:
    static constexpr std::size_t kGatherBytes = 256 * 1024;

    bool Flush()
    {
        if (!m_gathered.empty() && m_fd.Valid() && !m_failed)
            m_failed = WriteAll(m_fd.Get(), m_gathered) != m_gathered.size();
        m_gathered.clear();
        return !m_failed;
    }

    UniqueFd m_fd;
    std::vector<std::uint8_t> m_gathered;
    bool m_failed = false;
};

// A file written beside its name and renamed over it by Close.
class PosixWholeOutputFile final : public OutputFile {
public:
    explicit PosixWholeOutputFile(BesideFile file) : m_file(std::move(file)) {}

    std::size_t Write(std::span<const std::uint8_t> bytes) override
    {
        return m_file.Fd() >= 0 ? WriteAll(m_file.Fd(), bytes) : 0;
    }

    bool Close() override { return m_file.PutInPlace(); }

private:
    BesideFile m_file;
};

// Where the search for a free temporary name starts, so that two programs
// starting at once rarely try the same names.
unsigned FirstTempNumber()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<unsigned>(ticks ^ ::getpid());
}

} // namespace

Files& LocalFiles()
{
    static PosixFiles files;
    return files;
}

std::unique_ptr<ReadableFile> PosixFiles::OpenRead(const std::string& path)
{
    if (m_links == FinalLink::Refuse) {
        UniqueFd fd = OpenRegularFile(path);
        if (!fd.Valid()) return nullptr;
        return std::make_unique<PosixReadableFile>(std::move(fd));
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) return nullptr;
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    return std::make_unique<PosixReadableFile>(std::move(fd));
}

FileContents PosixFiles::ReadWhole(const std::string& path, std::size_t maxSize)
{
    return ReadFileContents(path, maxSize);
}

std::vector<std::string> PosixFiles::FindFiles(const std::string& pattern)
{
    const std::string directory = text::DirectoryOf(pattern);
    const std::string mask = text::FileNamePart(pattern);

    std::vector<std::string> names;
    const std::unique_ptr<DIR, DirectoryCloser> dir(::opendir(directory.c_str()));
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (MatchesWildcard(name, mask)) names.emplace_back(name);
    }
    return names;
}

std::unique_ptr<OutputFile> PosixFiles::Open(const std::string& path, OpenMode mode)
{
    if (mode == OpenMode::Whole) {
        std::optional<BesideFile> beside = BesideFile::Create(path);
        if (!beside) return nullptr;
        return std::make_unique<PosixWholeOutputFile>(std::move(*beside));
    }
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == OpenMode::Replace ? O_TRUNC : O_APPEND);
    UniqueFd fd(::open(path.c_str(), flags, 0666));
    if (!fd.Valid()) return nullptr;
    return std::make_unique<PosixOutputFile>(std::move(fd));
}

bool PosixFiles::UpdateWhole(const std::string& path, std::size_t maxSize, const FileChange& change)
{
    return UpdateFile(path, maxSize, change);
}

std::optional<std::string> PosixFiles::CreateTempFile(const std::string& directory, const std::string& prefix)
{
    constexpr unsigned kNames = 0xFFFF; // four hexadecimal digits, 0000 left out
    const unsigned first = FirstTempNumber();
    for (unsigned i = 0; i < kNames; ++i) {
        const unsigned number = (first + i) % kNames + 1;
        char name[16];
        std::snprintf(name, sizeof name, "%04X.TMP", number);
        std::string path = text::JoinPath(directory, prefix + name);
        if (UniqueFd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)).Valid()) return path;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

bool PosixFiles::Remove(const std::string& path)
{
    return ::unlink(path.c_str()) == 0;
}

std::optional<std::string> PosixFiles::ShortPath(const std::string& path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return std::nullopt;
    return path;
}

} // namespace qx::platform
