#pragma once

// ProgramRunner with CreateProcessW. The program is named explicitly (never
// searched for) and given a command line quoted so that the C runtime of the
// started program splits it back into exactly `argv`. It runs in a job
// object of its own, so that at the time limit it is ended with every
// process it started. On 64-bit Windows a 16-bit program cannot be started:
// that is the NotStarted outcome.

#include "platform/program_runner.h"

#include <string_view>

namespace qx::platform {

class Win32ProgramRunner final : public ProgramRunner {
public:
    RunResult Run(const std::string& program, const std::vector<std::string>& argv,
                  std::chrono::milliseconds limit) override;
    // Windows programs run natively here; the prefix is not used.
    RunResult RunWindowsProgram(const std::string& program, const std::vector<std::string>& argv,
                                const std::optional<std::string>& winePrefix,
                                std::chrono::milliseconds limit) override;
};

// One argument as the C runtime's command-line splitting gives it back:
// quoted when empty or holding a blank, a tab or a double quote, with the
// backslashes before a quote doubled.
std::wstring QuoteArgument(std::wstring_view argument);

// The command line of `argv`, its arguments quoted and separated by blanks.
std::wstring CommandLine(const std::vector<std::string>& argv);

} // namespace qx::platform
