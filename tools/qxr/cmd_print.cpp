// qxr print ARCHIVE [--pdf FILE] [--point X,Y]: printing needs Qt, which
// every other command does without, so the command is a program of its own
// (qxr-print, in QXBêta's private folder) and qxr hands the process over to
// it once the command line is checked: qxr itself starts without Qt.
#include "command.h"
#include "exit_codes.h"
#include "print_usage.h"

#include "platform/file_problem.h"
#include "platform/posix/program_handover.h"

#include <cerrno>
#include <string>
#include <vector>

namespace {

int HandOver(const std::vector<std::string>& args)
{
    const std::string program = qx::platform::PathBesideThisProgram(QXR_PRINT_PROGRAM);
    std::vector<std::string> argv{"qxr-print"};
    argv.insert(argv.end(), args.begin(), args.end());
    // Returns only when the program could not be started.
    const int error = program.empty() ? ENOENT : qx::platform::RunInPlace(program, argv);
    return qxr::Fail("print", program.empty() ? std::string("qxr-print") : program,
                     "impossible de lancer le programme d'impression", qx::platform::FrenchReason(error),
                     qxr::kExitSoftware);
}

} // namespace

QXR_COMMAND(print, "print", "imprime le rapport d'une archive .QXR (ou en fait un PDF)", qxr::kPrintUsage, HandOver,
            {"--pdf", "--point"});
