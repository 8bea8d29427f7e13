#include "platform/win32/system/win32_program_runner.h"

#include "platform/win32/system/wide_text.h"
#include "platform/win32/system/win32_handles.h"

#include <windows.h>

namespace qx::platform {

namespace {

// A job that ends its processes when its last handle is closed.
UniqueHandle KillingJob()
{
    UniqueHandle job(::CreateJobObjectW(nullptr, nullptr));
    if (!job) return job;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!::SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof(limits))) job.reset();
    return job;
}

DWORD WaitMilliseconds(std::chrono::milliseconds limit)
{
    if (limit.count() <= 0) return 0;
    if (limit.count() >= static_cast<long long>(INFINITE)) return INFINITE - 1;
    return static_cast<DWORD>(limit.count());
}

} // namespace

std::wstring QuoteArgument(std::wstring_view argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring_view::npos)
        return std::wstring(argument);
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // Before the closing quote too.
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

std::wstring CommandLine(const std::vector<std::string>& argv)
{
    std::wstring line;
    for (const std::string& argument : argv) {
        if (!line.empty()) line += L' ';
        line += QuoteArgument(WideFromUtf8(argument));
    }
    return line;
}

RunResult Win32ProgramRunner::Run(const std::string& program, const std::vector<std::string>& argv,
                                  std::chrono::milliseconds limit)
{
    const std::wstring application = WideFromUtf8(program);
    std::wstring commandLine = CommandLine(argv);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                          CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started))
        return {RunOutcome::NotStarted, -1};
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    // Without a job (this program already runs in one that allows no other)
    // only the program itself can be ended at the limit.
    UniqueHandle job = KillingJob();
    if (job && !::AssignProcessToJobObject(job.get(), process.get())) job.reset();
    ::ResumeThread(thread.get());

    if (::WaitForSingleObject(process.get(), WaitMilliseconds(limit)) != WAIT_OBJECT_0) {
        if (job)
            ::TerminateJobObject(job.get(), 1);
        else
            ::TerminateProcess(process.get(), 1);
        ::WaitForSingleObject(process.get(), INFINITE);
        return {RunOutcome::TimedOut, -1};
    }
    DWORD status = 0;
    if (!::GetExitCodeProcess(process.get(), &status)) return {RunOutcome::NotStarted, -1};
    return {RunOutcome::Exited, static_cast<int>(status)};
}

RunResult Win32ProgramRunner::RunWindowsProgram(const std::string& program, const std::vector<std::string>& argv,
                                                const std::optional<std::string>&, std::chrono::milliseconds limit)
{
    return Run(program, argv, limit);
}

} // namespace qx::platform
