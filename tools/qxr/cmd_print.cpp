// qxr print ARCHIVE [--pdf FILE] [--point X,Y]: the fax form of a received
// report, printed by the print program (print_program.h).
#include "command.h"
#include "print_program.h"
#include "print_usage.h"

QXR_COMMAND(print, "print", "imprime le rapport d'une archive .QXR (ou en fait un PDF)", qxr::kPrintUsage,
            qxr::RunPrintProgram, {"--pdf", "--point"});
