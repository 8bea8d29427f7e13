#pragma once

// Private places for unpacking, removed when the object goes: a directory
// made under $TMPDIR (or /tmp; on Windows the user's temporary folder) with
// its contents, and a new empty file in a given directory.

#include <string>

namespace qx::platform {

// A place this object made, with its path; empty when it could not be made.
// Each kind removes its own when it goes.
class WorkPlace {
public:
    WorkPlace(const WorkPlace&) = delete;
    WorkPlace& operator=(const WorkPlace&) = delete;

    bool Made() const { return !m_path.empty(); }
    const std::string& Path() const { return m_path; }

protected:
    WorkPlace() = default;
    ~WorkPlace() = default;

    std::string m_path;
};

class WorkDirectory : public WorkPlace {
public:
    WorkDirectory();
    ~WorkDirectory();
};

class WorkFile : public WorkPlace {
public:
    explicit WorkFile(const std::string& directory);
    ~WorkFile();
};

} // namespace qx::platform
