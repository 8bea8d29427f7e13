#pragma once

// What the Win32 test programs share: the check count of the Wine tests,
// paths as Windows sees them, files written whole, and the stand-in
// environment started as a process of the test.

#include "windows/wine/wine_test_support.h"

#include "platform/win32/system/wide_text.h"
#include "platform/win32/system/win32_handles.h"

#include <string>
#include <vector>

#include <windows.h>

namespace qx::win32_test {

using wine_test::Checks;

// A folder name that no ANSI code page holds whole, with a blank in it: the
// tester's folders are named so.
inline const std::string kForeignFolder = "Orvane B\xC3\xAAta \xC5\x81ukasz";

// The path of a file given on the command line: a Unix path from CTest is
// reached through drive Z:, the whole file system under Wine.
inline std::string WindowsPath(std::string path)
{
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

inline std::string CurrentFolder()
{
    wchar_t folder[MAX_PATH * 4];
    const DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(std::size(folder)), folder);
    return platform::Utf8FromWide({folder, length});
}

inline std::string Join(const std::string& folder, const std::string& name)
{
    return folder.ends_with('\\') ? folder + name : folder + "\\" + name;
}

inline bool MakeFolder(const std::string& path)
{
    return ::CreateDirectoryW(platform::WideFromUtf8(path).c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

inline bool CopyInto(const std::string& from, const std::string& to)
{
    return ::CopyFileW(platform::WideFromUtf8(from).c_str(), platform::WideFromUtf8(to).c_str(), FALSE) != 0;
}

inline bool WriteBytes(const std::string& path, const std::string& bytes)
{
    const platform::UniqueHandle file(::CreateFileW(platform::WideFromUtf8(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return platform::IsValid(file) &&
           ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

inline std::string ReadBytes(const std::string& path)
{
    const platform::UniqueHandle file(::CreateFileW(platform::WideFromUtf8(path).c_str(), GENERIC_READ,
                                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    std::string bytes;
    if (!platform::IsValid(file)) return bytes;
    char chunk[4096];
    DWORD read = 0;
    while (::ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr) && read > 0) bytes.append(chunk, read);
    return bytes;
}

inline bool Exists(const std::string& path)
{
    return ::GetFileAttributesW(platform::WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A stand-in of the environment (ORVANE55.EXE) running while the object
// lives: started with a pipe as its input, awaited until it says it has
// loaded its libraries; it ends when its input closes.
class RunningStandin {
public:
    explicit RunningStandin(const std::string& program)
    {
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE inputRead = nullptr, inputWrite = nullptr, outputRead = nullptr, outputWrite = nullptr;
        if (!::CreatePipe(&inputRead, &inputWrite, &inherit, 0)) return;
        m_input.reset(inputWrite);
        const platform::UniqueHandle childInput(inputRead);
        if (!::CreatePipe(&outputRead, &outputWrite, &inherit, 0)) return;
        const platform::UniqueHandle output(outputRead);
        const platform::UniqueHandle childOutput(outputWrite);
        ::SetHandleInformation(m_input.get(), HANDLE_FLAG_INHERIT, 0);
        ::SetHandleInformation(output.get(), HANDLE_FLAG_INHERIT, 0);

        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childInput.get();
        startup.hStdOutput = childOutput.get();
        startup.hStdError = childOutput.get();
        std::wstring commandLine = L"\"" + platform::WideFromUtf8(program) + L"\"";
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(platform::WideFromUtf8(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                              nullptr, nullptr, &startup, &started))
            return;
        m_process.reset(started.hProcess);
        ::CloseHandle(started.hThread);
        m_id = started.dwProcessId;
        char said[16] = {};
        DWORD read = 0;
        m_ready = ::ReadFile(output.get(), said, sizeof said - 1, &read, nullptr) && std::string(said).starts_with("ready");
    }

    ~RunningStandin()
    {
        m_input.reset();
        if (m_process) ::WaitForSingleObject(m_process.get(), 10000);
    }

    bool Ready() const { return m_ready; }
    DWORD Id() const { return m_id; }

private:
    platform::UniqueHandle m_input;
    platform::UniqueHandle m_process;
    DWORD m_id = 0;
    bool m_ready = false;
};

} // namespace qx::win32_test
