// The program the program-start tests run, by its first argument:
//   child_program echo FILE ARG...   writes each ARG as a UTF-8 line to FILE
//   child_program exit N             ends with status N
//   child_program hang PIDFILE       starts a second copy that hangs, writes
//                                    its process id to PIDFILE, and hangs
//   child_program sleep              hangs
// Its wide arguments are the C runtime's split of its command line.

#include "platform/win32/system/wide_text.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <windows.h>

namespace {

void WriteUtf8(const wchar_t* file, const std::string& text)
{
    if (FILE* out = ::_wfopen(file, L"wb")) {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
}

int Hang()
{
    ::Sleep(INFINITE);
    return 0;
}

int HangWithChild(const wchar_t* self, const wchar_t* pidFile)
{
    std::wstring commandLine = L"child_program sleep";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return 3;
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    WriteUtf8(pidFile, std::to_string(started.dwProcessId));
    return Hang();
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) return 2;
    const std::wstring command = argv[1];
    if (command == L"echo" && argc >= 3) {
        std::string lines;
        for (int i = 3; i < argc; ++i) lines += qx::platform::Utf8FromWide(argv[i]) + "\n";
        WriteUtf8(argv[2], lines);
        return 0;
    }
    if (command == L"exit" && argc >= 3) return std::wcstol(argv[2], nullptr, 10);
    if (command == L"hang" && argc >= 3) {
        wchar_t self[MAX_PATH * 4];
        ::GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
        return HangWithChild(self, argv[2]);
    }
    if (command == L"sleep") return Hang();
    return 2;
}
