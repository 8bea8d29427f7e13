// The two module providers under Wine, against running stand-ins of the
// environment: ORVANE55.EXE with QXRT32.DLL and QXKERN.DLL, two copies,
// installed in a folder whose name no ANSI code page holds.
//
//   modules_test STANDINS_FOLDER [psapi]
//
// With "psapi", only the PSAPI provider is tested: the stand-ins are 32-bit
// and this program 64-bit, which Wine's Toolhelp32 refuses (access denied)
// where Windows lists the 32-bit modules.

#include "win32_test_support.h"

#include "platform/win32/system/psapi_process_source.h"
#include "platform/win32/system/rtl_version_source.h"
#include "platform/win32/system/toolhelp_process_source.h"
#include "platform/win32/system/version_api.h"
#include "platform/win32/system/win32_files.h"
#include "platform/win32/system/win32_program_runner.h"
#include "sysinfo/sysinfo.h"
#include "text/ascii_case.h"
#include "text/cp1252.h"
#include "text/pad_right.h"

#include <algorithm>

namespace {

using namespace qx;
using win32_test::Checks;
using win32_test::Join;

struct Installed {
    std::string folder;
    std::string exe;
    std::string runtime; // QXRT32.DLL
    std::string kernel;  // QXKERN.DLL
};

Installed Install(const std::string& standins)
{
    Installed at;
    at.folder = Join(win32_test::CurrentFolder(), win32_test::kForeignFolder);
    win32_test::MakeFolder(at.folder);
    at.exe = Join(at.folder, "ORVANE55.EXE");
    at.runtime = Join(at.folder, "QXRT32.DLL");
    at.kernel = Join(at.folder, "QXKERN.DLL");
    for (const char* name : {"ORVANE55.EXE", "QXRT32.DLL", "QXKERN.DLL"})
        win32_test::CopyInto(Join(standins, name), Join(at.folder, name));
    return at;
}

const platform::LoadedModule* Find(const std::vector<platform::LoadedModule>& modules, const std::string& path)
{
    const auto it = std::find_if(modules.begin(), modules.end(), [&](const platform::LoadedModule& m) {
        return text::EqualIgnoringAsciiCase(m.path, path);
    });
    return it == modules.end() ? nullptr : &*it;
}

// What each source tells of one running stand-in.
void CheckSource(Checks& checks, const std::string& what, platform::ProcessSource& source,
                 const win32_test::RunningStandin& standin, const Installed& at)
{
    const auto processes = source.ListProcesses();
    checks.Expect(processes.has_value(), what + ": the processes are listed");
    if (!processes) return;
    checks.Expect(std::find(processes->begin(), processes->end(), standin.Id()) != processes->end(),
                  what + ": the stand-in's process is among them");
    const auto modules = source.ReadModules(standin.Id());
    checks.Expect(modules && !modules->empty(), what + ": its modules are read");
    if (!modules || modules->empty()) return;
    checks.Expect(text::EqualIgnoringAsciiCase(modules->front().path, at.exe),
                  what + ": the executable comes first, by its full path: " + modules->front().path);
    checks.ExpectEq(text::UpperAscii(modules->front().name), std::string("ORVANE55.EXE"), what + ": its name");
    for (const std::string& library : {at.runtime, at.kernel}) {
        const platform::LoadedModule* module = Find(*modules, library);
        checks.Expect(module != nullptr, what + ": " + library + " is listed");
        if (module != nullptr)
            checks.ExpectEq(text::UpperAscii(module->name), text::UpperAscii(library.substr(library.rfind('\\') + 1)),
                            what + ": the library's name");
    }
    checks.Expect(!source.ReadModules(0xFFFFFFF0).has_value(), what + ": a process that does not exist has no modules");
}

std::string ColumnLine(const std::string& indent, const std::string& path, std::size_t width, const std::string& version)
{
    return indent + text::PadRight(text::Utf8ToCp1252(path), width) + " " + text::PadRight(version, 15) + " x1\r\n";
}

std::size_t Count(const std::string& text, const std::string& piece)
{
    std::size_t count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++count;
    return count;
}

// The 32-bit modules step over each provider: both copies listed with their
// versions read from the files, the libraries sorted under each.
void CheckReport(Checks& checks, const std::string& what, platform::ProcessSource& source, sysinfo::Provider provider,
                 const Installed& at)
{
    platform::RtlVersionSource version;
    platform::Win32Files files;
    platform::VersionApiFileVersions versions;
    platform::Win32ProgramRunner programs;
    const sysinfo::SystemServices services{version,  source,   provider, "modules_test.EXE", files,
                                           versions, versions, files,    programs};
    CReportRecord record;
    record.m_strLoadedDlls = "16";
    sysinfo::CollectModules32(services, record);

    const std::string process = ColumnLine("", at.exe, 55, "5.50.1");
    const std::string libraries = ColumnLine("    ", at.kernel, 51, "5.50.2") + ColumnLine("    ", at.runtime, 51, "5.50.3");
    checks.ExpectEq(Count(record.m_strModules32, process), std::size_t{2}, what + ": two process lines for two copies");
    checks.ExpectEq(Count(text::UpperAscii(record.m_strModules32), text::UpperAscii(libraries)), std::size_t{2},
                    what + ": under each, its libraries with their versions, in path order");
    checks.Expect(record.m_strLoadedDlls.starts_with("16\r\nModules 32 bits charg\xE9s :\r\n"),
                  what + ": the dialog text gets the heading");
    checks.ExpectEq(Count(record.m_strLoadedDlls, text::Utf8ToCp1252(at.exe) + "\r\n5.50.1          x1\r\n"),
                    std::size_t{2}, what + ": the dialog's two-line form");
}

} // namespace

int main(int argc, char** argv)
{
    Checks checks;
    if (argc < 2) return 64;
    const Installed at = Install(win32_test::WindowsPath(argv[1]));
    const win32_test::RunningStandin first(at.exe);
    const win32_test::RunningStandin second(at.exe);
    checks.Expect(first.Ready() && second.Ready(), "the stand-ins run with their libraries loaded");

    platform::PsapiProcessSource psapi;
    CheckSource(checks, "PSAPI", psapi, first, at);
    CheckReport(checks, "NT provider (PSAPI)", psapi, sysinfo::Provider::Nt, at);
    if (argc >= 3 && std::string(argv[2]) == "psapi") return checks.Finish();
    platform::ToolhelpProcessSource toolhelp;
    CheckSource(checks, "Toolhelp", toolhelp, second, at);
    CheckReport(checks, "95 provider (Toolhelp)", toolhelp, sysinfo::Provider::Win95, at);
    return checks.Finish();
}
