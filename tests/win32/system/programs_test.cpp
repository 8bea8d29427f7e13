// Starting a program and waiting for it (CreateProcessW), temporary files,
// the file search, and the 16-bit DLL and product-file steps over them, in
// folders whose names no ANSI code page holds.
//
//   programs_test STANDINS_FOLDER CHILD_PROGRAM

#include "win32_test_support.h"

#include "platform/win32/system/psapi_process_source.h"
#include "platform/win32/system/rtl_version_source.h"
#include "platform/win32/system/version_api.h"
#include "platform/win32/system/win32_files.h"
#include "platform/win32/system/win32_program_runner.h"
#include "sysinfo/sysinfo.h"
#include "text/ascii_case.h"
#include "text/cp1252.h"
#include "text/pad_right.h"
#include "text/path_parts.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace qx;
using namespace std::chrono_literals;
using platform::RunOutcome;
using win32_test::Checks;
using win32_test::Join;

constexpr auto kNoLimit = std::chrono::milliseconds(60s);

// Each argument reaches the program as it was given: blanks, quotes,
// backslashes before quotes and at the end, empty ones, letters of any
// script.
void CheckArguments(Checks& checks, const std::string& child, const std::string& folder)
{
    const std::vector<std::string> arguments = {
        "plain", "", "two words", "a\"quote", "back\\slash", "ends\\", "ends with blank\\", "\\\\\"",
        "C:\\Users\\\xC5\x81ukasz\\Documents\\rapport.tmp", "\xCE\xB1\xCE\xB2 \xE6\x97\xA5\xE6\x9C\xAC", "\t"};
    const std::string echoed = Join(folder, "echoed.txt");
    std::vector<std::string> argv = {child, "echo", echoed};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    platform::Win32ProgramRunner runner;
    const platform::RunResult result = runner.Run(child, argv, kNoLimit);
    checks.Expect(result.outcome == RunOutcome::Exited && result.exitStatus == 0, "the echo program ran");
    std::string expected;
    for (const std::string& argument : arguments) expected += argument + "\n";
    checks.ExpectEq(win32_test::ReadBytes(echoed), expected, "every argument came back as given");
}

void CheckOutcomes(Checks& checks, const std::string& child, const std::string& folder)
{
    platform::Win32ProgramRunner runner;
    for (const int status : {0, 1, 7, 255}) {
        const platform::RunResult result = runner.Run(child, {child, "exit", std::to_string(status)}, kNoLimit);
        checks.Expect(result.outcome == RunOutcome::Exited && result.exitStatus == status,
                      "exit status " + std::to_string(status) + " is told");
    }
    const std::string missing = Join(folder, "lstdll16.exe");
    checks.Expect(runner.Run(missing, {missing, "x"}, kNoLimit).outcome == RunOutcome::NotStarted,
                  "a missing program is not started");
    const std::string notAProgram = Join(folder, "texte.exe");
    win32_test::WriteBytes(notAProgram, "Ceci n'est pas un programme.\r\n");
    checks.Expect(runner.Run(notAProgram, {notAProgram}, kNoLimit).outcome == RunOutcome::NotStarted,
                  "a file that is no program is not started");

    // At the limit the program is ended with the program it started.
    const std::string pidFile = Join(folder, "grandchild.txt");
    const platform::RunResult hung = runner.Run(child, {child, "hang", pidFile}, 3s);
    checks.Expect(hung.outcome == RunOutcome::TimedOut, "a hung program is stopped at the limit");
    const DWORD grandchild = static_cast<DWORD>(std::atol(win32_test::ReadBytes(pidFile).c_str()));
    checks.Expect(grandchild != 0, "the hung program had started another one");
    const platform::UniqueHandle process(::OpenProcess(SYNCHRONIZE, FALSE, grandchild));
    checks.Expect(!process || ::WaitForSingleObject(process.get(), 5000) == WAIT_OBJECT_0,
                  "the program it started was ended with it");
}

// Paths the program builds take the system's separator.
void CheckPathParts(Checks& checks)
{
    checks.ExpectEq(text::JoinPath("C:\\ORVANE55", "*.exe"), std::string("C:\\ORVANE55\\*.exe"), "a separator is added");
    checks.ExpectEq(text::JoinPath("C:\\ORVANE55\\", "*.exe"), std::string("C:\\ORVANE55\\*.exe"), "not doubled");
    checks.ExpectEq(text::JoinPath("C:/ORVANE55/", "*.exe"), std::string("C:/ORVANE55/*.exe"), "a slash counts as one");
    checks.ExpectEq(text::FileNamePart("C:\\Program Files/Orvane\\QXRT32.DLL"), std::string("QXRT32.DLL"), "the name");
    checks.ExpectEq(text::DirectoryOf("C:\\ORVANE55\\QXRT32.DLL"), std::string("C:\\ORVANE55"), "the folder");
}

void CheckFiles(Checks& checks, const std::string& folder)
{
    platform::Win32Files store;
    const auto first = store.CreateTempFile(folder, "qx");
    const auto second = store.CreateTempFile(folder, "qx");
    checks.Expect(first && second && *first != *second, "two temporary files with two names");
    if (first) {
        const std::string name = first->substr(first->rfind('\\') + 1);
        checks.Expect(text::UpperAscii(name).starts_with("QX") && text::UpperAscii(name).ends_with(".TMP") &&
                          first->starts_with(folder),
                      "a temporary file qxXXXX.tmp in the folder: " + *first);
        checks.Expect(win32_test::Exists(*first) && win32_test::ReadBytes(*first).empty(), "created empty");
        checks.Expect(store.Remove(*first) && !win32_test::Exists(*first), "and removed");
        checks.Expect(!store.Remove(*first), "removing it again fails");
    }
    if (second) store.Remove(*second);
    checks.Expect(store.ShortPath(folder).has_value(), "the folder has a short form");
    checks.Expect(!store.ShortPath(Join(folder, "absent")).has_value(), "a missing path has none");

    const std::string report = Join(folder, "rapport.tmp");
    for (const auto mode : {platform::OpenMode::Replace, platform::OpenMode::Append}) {
        const auto out = store.Open(report, mode);
        const std::string bytes = "BM\r\n";
        checks.Expect(out && out->Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}) == 4 &&
                          out->Close(),
                      "a file written and closed");
    }
    checks.ExpectEq(win32_test::ReadBytes(report), std::string("BM\r\nBM\r\n"), "replaced, then appended to");

    platform::Win32Files reader;
    const std::string search = Join(folder, "search");
    win32_test::MakeFolder(search);
    for (const char* name : {"A.EXE", "b.exe", "c.dll", "d.exe.txt"}) win32_test::WriteBytes(Join(search, name), "x");
    win32_test::MakeFolder(Join(search, "dossier.exe"));
    std::vector<std::string> found = reader.FindFiles(Join(search, "*.exe"));
    std::sort(found.begin(), found.end());
    checks.Expect(found == std::vector<std::string>{"A.EXE", "b.exe", "dossier.exe"},
                  "the search gives the entries of the mask");
    checks.Expect(reader.FindFiles(search) == std::vector<std::string>{"search"}, "a search on a folder finds it");
    checks.Expect(reader.FindFiles(Join(folder, "absent\\*.exe")).empty(), "a missing folder gives nothing");
    checks.Expect(!reader.OpenRead(search), "a folder is not opened as a file");
}

// A whole file appears under its name only once closed: never written into
// another name of a hard-linked file or through a link at the name, and
// nothing is left of one dropped before its Close or whose Close fails.
void CheckWholeFiles(Checks& checks, const std::string& folder)
{
    platform::Win32Files store;
    const std::string out = Join(folder, "entier");
    win32_test::MakeFolder(out);
    const std::string name = Join(out, "rapport.txt");
    const std::string elsewhere = Join(folder, "ailleurs.txt");
    const auto entries = [&out] {
        std::vector<std::string> names = platform::Win32Files().FindFiles(Join(out, "*"));
        return names.size();
    };
    const auto write = [](platform::OutputFile& file, const std::string& bytes) {
        return file.Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}) == bytes.size();
    };

    win32_test::WriteBytes(name, "old");
    {
        const auto dropped = store.Open(name, platform::OpenMode::Whole);
        checks.Expect(dropped && write(*dropped, "new!"), "a whole file is written");
        checks.ExpectEq(win32_test::ReadBytes(name), std::string("old"), "the name keeps its contents until Close");
    }
    checks.ExpectEq(win32_test::ReadBytes(name), std::string("old"), "a file dropped without Close changes nothing");
    checks.Expect(entries() == 1, "and leaves nothing beside the name");

    ::DeleteFileW(platform::WideFromUtf8(name).c_str());
    win32_test::WriteBytes(elsewhere, "old");
    struct Case {
        const char* what;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"a hard link to another file",
         [&] { return ::CreateHardLinkW(platform::WideFromUtf8(name).c_str(), platform::WideFromUtf8(elsewhere).c_str(),
                                        nullptr) != 0; }},
        {"an existing file", [&] { return win32_test::WriteBytes(name, "old"); }},
        {"nothing", [] { return true; }},
    };
    for (const Case& c : cases) {
        const std::string what = c.what;
        checks.Expect(c.make(), "made at the name: " + what);
        const auto file = store.Open(name, platform::OpenMode::Whole);
        checks.Expect(file && write(*file, "new!") && file->Close(), "written whole over " + what);
        checks.ExpectEq(win32_test::ReadBytes(name), std::string("new!"), "the name has the new contents over " + what);
        checks.ExpectEq(win32_test::ReadBytes(elsewhere), std::string("old"), "the other file is untouched by " + what);
        checks.Expect(entries() == 1, "nothing is left beside the name over " + what);
        ::DeleteFileW(platform::WideFromUtf8(name).c_str());
    }
    // A name that cannot take a file: the Close fails and nothing stays.
    win32_test::MakeFolder(name);
    const auto file = store.Open(name, platform::OpenMode::Whole);
    checks.Expect(file && !file->Close(), "a whole file cannot replace a folder");
    checks.Expect(entries() == 1, "and leaves nothing beside it");
}

bool SameLines(const std::string& text, const std::string& expected)
{
    const auto lines = [](const std::string& t) {
        std::vector<std::string> all;
        for (std::size_t at = 0, end; (end = t.find("\r\n", at)) != std::string::npos; at = end + 2)
            all.push_back(t.substr(at, end + 2 - at));
        std::sort(all.begin(), all.end());
        return all;
    };
    return text.ends_with("\r\n") && lines(text) == lines(expected);
}

// The 16-bit DLL and product-file steps in an installation folder such as
// the tester's.
void CheckSteps(Checks& checks, const std::string& standins, const std::string& folder)
{
    const std::string install = Join(folder, "ORVANE55") + "\\";
    win32_test::MakeFolder(install);
    for (const char* name : {"ORVANE55.EXE", "QXRT32.DLL", "QXKERN.DLL"})
        win32_test::CopyInto(Join(standins, name), install + name);

    platform::RtlVersionSource version;
    platform::PsapiProcessSource processes;
    platform::Win32Files files;
    platform::VersionApiFileVersions versions;
    platform::Win32ProgramRunner programs;
    const sysinfo::SystemServices services{version, processes, sysinfo::Provider::Nt, "programs_test.EXE",
                                           files,   versions,  versions,              files,
                                           programs};
    CReportRecord without;
    sysinfo::CollectDll16(services, install, without);
    checks.ExpectEq(without.m_strDll16, "Impossible d'ex\xE9" "cuter " + text::Utf8ToCp1252(install) + "lstdll16.exe",
                    "without lstdll16.exe: the start-failure text");

    win32_test::CopyInto(Join(standins, "lstdll16.exe"), install + "lstdll16.exe");
    CReportRecord record;
    sysinfo::CollectDll16(services, install, record);
    checks.ExpectEq(record.m_strDll16,
                    text::PadRight("QXRT16.DLL", 56) + "5.50           x1\r\n" + text::PadRight("USER.EXE", 56) +
                        "3.10           x2\r\n",
                    "the list that lstdll16.exe wrote");
    checks.Expect(files.FindFiles(install + "qx*.tmp").empty(), "its temporary file is gone");

    std::string exes;
    std::string dlls;
    sysinfo::ListProductFiles(services, install, "*.exe", exes);
    sysinfo::ListProductFiles(services, install, "*.dll", dlls);
    // In the order of the folder, which is the system's.
    checks.Expect(SameLines(exes, "ORVANE55.EXE 5.50.\r\nLSTDLL16.EXE 1.0\r\n"), "the executables with versions: " + exes);
    checks.Expect(SameLines(dlls, "QXRT32.DLL 5.50.\r\nQXKERN.DLL 5.50.\r\n"), "the libraries with versions: " + dlls);
}

} // namespace

int main(int argc, char** argv)
{
    Checks checks;
    if (argc < 3) return 64;
    const std::string standins = win32_test::WindowsPath(argv[1]);
    const std::string child = win32_test::WindowsPath(argv[2]);
    const std::string folder = Join(win32_test::CurrentFolder(), win32_test::kForeignFolder);
    win32_test::MakeFolder(folder);
    CheckArguments(checks, child, folder);
    CheckOutcomes(checks, child, folder);
    CheckPathParts(checks);
    CheckFiles(checks, folder);
    CheckWholeFiles(checks, folder);
    CheckSteps(checks, standins, folder);
    return checks.Finish();
}
