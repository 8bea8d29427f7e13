// qxr-print: the print command of qxr, a program of its own because it is
// the only one that needs Qt. qxr, which starts without Qt, runs it in its
// own place with the command's arguments already checked; it lives in
// QXBêta's private folder, not on the PATH.
#include "exit_codes.h"
#include "print_archive.h"
#include "qt_print_devices.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Nothing may end the command without a message and a documented status.
    try {
        qxr::QtPrintDevices devices;
        return qxr::RunPrint(std::vector<std::string>(argv + 1, argv + argc), devices);
    } catch (const std::bad_alloc&) {
        std::fputs("qxr print: mémoire insuffisante\n", stderr);
        return qxr::kExitNoMemory;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qxr print: erreur interne : %s\n", e.what());
    } catch (...) {
        std::fputs("qxr print: erreur interne inattendue\n", stderr);
    }
    return qxr::kExitSoftware;
}
