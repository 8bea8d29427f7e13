// The Windows program's own wiring of the system information and of
// Orvane.ini, at the real places of the prefix: the environment installed
// in "C:\Orvane Bêta" and running, its Orvane.ini (Windows-1252) in the
// Windows folder, or only in this user's VirtualStore copy of it.
//
//   system_information_test STANDINS_FOLDER windows|virtualstore

#include "win32_test_support.h"

#include "app/core/installation_check.h"
#include "config/keys.h"
#include "config/notices.h"
#include "config/profile.h"
#include "platform/win32/system/virtual_store.h"
#include "sysinfo/sysinfo.h"
#include "text/cp1252.h"
#include "text/pad_right.h"
#include "wiring/local_system_services.h"

#include <filesystem>

namespace {

using namespace qx;
using win32_test::Checks;
using win32_test::Join;

namespace fs = std::filesystem;

// The folder in UTF-8 as the system names it, and as the environment's
// installation stores it in Orvane.ini.
const std::string kInstall = "C:\\Orvane B\xC3\xAAta";
const std::string kStoredInstall = "C:\\Orvane B\xEAta";

class ShownMessages final : public platform::MessageBoxes {
public:
    void Show(const std::string& text, const std::optional<std::string>&, platform::MessageIcon,
              platform::MessageModality) override
    {
        shown.push_back(text);
    }
    std::vector<std::string> shown;
};

std::string Utf8(const fs::path& path)
{
    return platform::Utf8FromWide(path.wstring());
}

// Orvane.ini where the case puts it; the other place has none.
fs::path PlaceProfile(const std::string& where)
{
    const platform::VirtualStoreFolders folders = platform::ThisUsersVirtualStore();
    const fs::path real = folders.windows / L"Orvane.ini";
    const fs::path copy = folders.virtualStore / L"Orvane.ini";
    std::error_code ignored;
    fs::remove(real, ignored);
    fs::remove(copy, ignored);
    const fs::path profile = where == "virtualstore" ? copy : real;
    fs::create_directories(profile.parent_path(), ignored);
    win32_test::WriteBytes(Utf8(profile), "[ORVANE55]\r\nrepexe=" + kStoredInstall + "\\\\\r\n[QXBETA]\r\nnumrpt=41\r\n");
    return profile;
}

void CheckProfile(Checks& checks, const fs::path& profile, const std::string& where)
{
    const config::Profile mine = config::Profile::ForCurrentUser();
    checks.ExpectEq(mine.Read("Orvane55", "REPEXE", ""), kStoredInstall + "\\\\", where + ": REPEXE is read");
    config::IncrementReportNumber(mine);
    checks.ExpectEq(config::ReadReportNumber(mine), std::string("42"), where + ": the report number advances");
    const std::string stored = win32_test::ReadBytes(Utf8(profile));
    checks.Expect(stored.find("numrpt=42\r\n") != std::string::npos && stored.find("repexe=") != std::string::npos,
                  where + ": in the file the environment reads, the rest kept: " + stored);
}

void CheckSystemInformation(Checks& checks, const std::string& standins)
{
    const std::string install = kInstall + "\\";
    win32_test::MakeFolder(kInstall);
    for (const char* name : {"ORVANE55.EXE", "QXRT32.DLL", "QXKERN.DLL", "lstdll16.exe"})
        win32_test::CopyInto(Join(standins, name), install + name);
    const win32_test::RunningStandin environment(install + "ORVANE55.EXE");
    checks.Expect(environment.Ready(), "the environment runs");

    // The installation check finds it from Orvane.ini, its Windows-1252
    // name made the system's.
    ShownMessages messages;
    std::string installDir;
    checks.Expect(app::CheckInstallation(config::Profile::ForCurrentUser(), platform::LocalFiles(), messages, installDir),
                  "the installation check passes");
    checks.Expect(messages.shown.empty(), "without a message");
    checks.ExpectEq(installDir, install, "the installation folder, ending in one backslash");

    const wiring::LocalSystemServices local;
    CReportRecord record;
    sysinfo::GatherSystemInformation(local.Services(), installDir, record);
    checks.Expect(record.m_strWindowsVersion.starts_with("NT "), "the version line: " + record.m_strWindowsVersion);
    checks.Expect(record.m_strDll16.starts_with(text::PadRight("QXRT16.DLL", 56) + "5.50"),
                  "the 16-bit list from lstdll16.exe: " + record.m_strDll16);
    const std::string shown = text::Utf8ToCp1252(install);
    checks.Expect(record.m_strModules32.find(text::PadRight(shown + "ORVANE55.EXE", 55) + " 5.50.1") != std::string::npos,
                  "the environment's process with its version: " + record.m_strModules32);
    checks.Expect(record.m_strModules32.find("    " + text::PadRight(shown + "QXRT32.DLL", 51) + " 5.50.3") !=
                      std::string::npos,
                  "and its library with its version");
    checks.Expect(record.m_strExeOnDisk.find("ORVANE55.EXE 5.50.\r\n") != std::string::npos, "the executables on disk");
    checks.Expect(record.m_strDllOnDisk.find("QXRT32.DLL 5.50.\r\n") != std::string::npos, "the libraries on disk");
    checks.ExpectEq(record.m_mapProductCodes.size(), std::size_t{166}, "the product codes");
}

} // namespace

int main(int argc, char** argv)
{
    Checks checks;
    if (argc < 3) return 64;
    const std::string where = argv[2];
    CheckProfile(checks, PlaceProfile(where), where);
    CheckSystemInformation(checks, win32_test::WindowsPath(argv[1]));
    return checks.Finish();
}
