// Printing needs Qt, which every other command does without, so the command
// is a program of its own (qxr-print, in QXBêta's private folder) and qxr
// hands the process over to it: qxr itself starts without Qt.
#include "print_program.h"

#include "command_messages.h"
#include "exit_codes.h"

#include "platform/file_problem.h"
#include "platform/posix/program_handover.h"

#include <cerrno>

namespace qxr {

int RunPrintProgram(const std::vector<std::string>& args)
{
    const std::string program = qx::platform::PathBesideThisProgram(QXR_PRINT_PROGRAM);
    std::vector<std::string> argv{"qxr-print"};
    argv.insert(argv.end(), args.begin(), args.end());
    // Returns only when the program could not be started.
    const int error = program.empty() ? ENOENT : qx::platform::RunInPlace(program, argv);
    return Fail("print", program.empty() ? std::string("qxr-print") : program,
                "impossible de lancer le programme d'impression", qx::platform::FrenchReason(error), kExitSoftware);
}

} // namespace qxr
