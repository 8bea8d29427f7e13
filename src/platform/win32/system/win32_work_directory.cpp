// Work places under the user's temporary folder (GetTempPathW), made and
// removed through the W functions.
#include "platform/work_directory.h"

#include "platform/win32/system/wide_text.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

namespace qx::platform {
namespace {

// A new file "<folder>\qxrXXXX.tmp", the name of the system's choice.
std::wstring NewTempFile(const std::wstring& folder)
{
    std::wstring name(MAX_PATH, L'\0');
    if (::GetTempFileNameW(folder.c_str(), L"qxr", 0, name.data()) == 0) return {};
    name.resize(name.find(L'\0'));
    return name;
}

} // namespace

// GetTempFileNameW's file holds the name; the folder is made beside it, with
// ".d" after the name, so that no other program takes it.
WorkDirectory::WorkDirectory()
{
    std::wstring base(MAX_PATH + 1, L'\0');
    const DWORD length = ::GetTempPathW(static_cast<DWORD>(base.size()), base.data());
    if (length == 0 || length > base.size()) return;
    base.resize(length);
    const std::wstring reserved = NewTempFile(base);
    if (reserved.empty()) return;
    const std::wstring folder = reserved + L".d";
    if (::CreateDirectoryW(folder.c_str(), nullptr)) m_path = Utf8FromWide(folder);
    ::DeleteFileW(reserved.c_str());
}

WorkDirectory::~WorkDirectory()
{
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(std::filesystem::path(WideFromUtf8(m_path)), ignored);
}

WorkFile::WorkFile(const std::string& directory)
{
    const std::wstring made = NewTempFile(WideFromUtf8(directory));
    if (!made.empty()) m_path = Utf8FromWide(made);
}

WorkFile::~WorkFile()
{
    if (!m_path.empty()) ::DeleteFileW(WideFromUtf8(m_path).c_str());
}

} // namespace qx::platform
