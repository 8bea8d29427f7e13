#pragma once

// Private places for unpacking, removed when the object goes: a directory
// made under $TMPDIR (or /tmp; on Windows the user's temporary folder) with
// its contents, and a new empty file in a given directory.

#include <string>

namespace qx::platform {

class WorkDirectory {
public:
    WorkDirectory();
    ~WorkDirectory();
    WorkDirectory(const WorkDirectory&) = delete;
    WorkDirectory& operator=(const WorkDirectory&) = delete;

    bool Made() const { return !m_path.empty(); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

class WorkFile {
public:
    explicit WorkFile(const std::string& directory);
    ~WorkFile();
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    bool Made() const { return !m_path.empty(); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace qx::platform
