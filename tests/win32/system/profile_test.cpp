// Orvane.ini where the environment sees it: the Windows folder, or the
// VirtualStore copy the system made of it for the environment; written as
// one replacement under the writers' lock.
//
//   profile_test            the tests
//   profile_test count N    N increments of a counter in the test's folders

#include "win32_test_support.h"

#include "platform/win32/system/virtual_store.h"
#include "platform/win32/system/win32_files.h"
#include "platform/win32/system/win32_whole_files.h"

#include <cstdlib>
#include <cwctype>
#include <filesystem>

namespace {

using namespace qx;
using platform::FileContents;
using platform::VirtualStoreFolders;
using win32_test::Checks;

namespace fs = std::filesystem;

const std::wstring kName = L"Orvane.ini";
constexpr std::size_t kMaxSize = 1 << 20;

VirtualStoreFolders TestFolders()
{
    const fs::path base = fs::path(platform::WideFromUtf8(win32_test::CurrentFolder())) /
                          platform::WideFromUtf8(win32_test::kForeignFolder);
    return {base / L"Windows", platform::VirtualStoreOf(base / L"Windows", base / L"AppData" / L"Local")};
}

std::string Utf8(const fs::path& path)
{
    return platform::Utf8FromWide(path.wstring());
}

std::wstring Upper(std::wstring text)
{
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

platform::FileChange Set(const std::string& text)
{
    return [text](const FileContents&) { return std::optional<std::string>(text); };
}

bool Written(const fs::path& file, const platform::FileChange& change)
{
    return platform::UpdateWholeFile(file, kMaxSize, change) == platform::UpdateOutcome::Written;
}

platform::FileChange Increment()
{
    return [](const FileContents& contents) {
        return std::optional<std::string>(std::to_string(std::atoi(contents.bytes.c_str()) + 1));
    };
}

void CheckFolderNames(Checks& checks)
{
    struct Case {
        const wchar_t* folder;
        const wchar_t* localAppData;
        const wchar_t* virtualStore;
    };
    const Case cases[] = {
        {L"C:\\Windows", L"C:\\Users\\\u0141ukasz\\AppData\\Local", L"C:\\Users\\\u0141ukasz\\AppData\\Local\\VirtualStore\\Windows"},
        {L"D:\\WINNT\\", L"C:\\Users\\x\\AppData\\Local", L"C:\\Users\\x\\AppData\\Local\\VirtualStore\\WINNT\\"},
        {L"C:\\Windows", L"", L""},
    };
    for (const Case& c : cases)
        checks.ExpectEq(Utf8(platform::VirtualStoreOf(c.folder, c.localAppData)),
                        platform::Utf8FromWide(c.virtualStore), "the VirtualStore folder of " + Utf8(c.folder));

    const VirtualStoreFolders mine = platform::ThisUsersVirtualStore();
    wchar_t windows[MAX_PATH];
    const UINT length = ::GetWindowsDirectoryW(windows, MAX_PATH);
    checks.ExpectEq(Utf8(mine.windows), platform::Utf8FromWide({windows, length}), "this user's Windows folder");
    const std::wstring store = mine.virtualStore.wstring();
    checks.Expect(Upper(store).ends_with(L"\\APPDATA\\LOCAL\\VIRTUALSTORE\\WINDOWS"),
                  "this user's VirtualStore copy of it: " + Utf8(store));
}

void CheckPlaces(Checks& checks)
{
    const VirtualStoreFolders folders = TestFolders();
    const fs::path real = folders.windows / kName;
    const fs::path copy = folders.virtualStore / kName;

    checks.Expect(platform::FileToRead(folders, real) == real, "with no file: the Windows folder's");
    checks.Expect(platform::UpdateAsTheEnvironmentSees(folders, real, kMaxSize, Set("[Orvane55]\r\nREPEXE=C:\\ORVANE55\r\n")),
                  "the first write");
    checks.Expect(win32_test::Exists(Utf8(real)) && !win32_test::Exists(Utf8(copy)),
                  "goes into the Windows folder, not into the VirtualStore");

    fs::create_directories(folders.virtualStore);
    win32_test::WriteBytes(Utf8(copy), "copie");
    checks.Expect(platform::FileToRead(folders, real) == copy, "with a VirtualStore copy: the copy is read");
    platform::Win32Files files(folders);
    checks.ExpectEq(files.ReadWhole(Utf8(real), kMaxSize).bytes, std::string("copie"),
                    "the files of the Windows folder are read as the environment reads them");
    const std::wstring shouted = Upper(real.wstring());
    checks.Expect(Upper(platform::FileToRead(folders, shouted).wstring()) == Upper(copy.wstring()),
                  "whatever the case of the folder's name");
    checks.Expect(platform::FileToRead(folders, folders.windows / L"system32" / kName) == folders.windows / L"system32" / kName,
                  "a file of another folder has no copy");
    checks.Expect(platform::UpdateAsTheEnvironmentSees(folders, real, kMaxSize, Set("nouveau")), "a write with the copy there");
    checks.ExpectEq(win32_test::ReadBytes(Utf8(copy)), std::string("nouveau"), "goes into the copy");
    checks.ExpectEq(win32_test::ReadBytes(Utf8(real)), std::string("[Orvane55]\r\nREPEXE=C:\\ORVANE55\r\n"),
                    "and leaves the Windows folder's file alone");
    fs::remove(copy);

    // A Windows folder that refuses this user, as C:\Windows refuses a
    // program without elevation: the lock file cannot be made there (a
    // folder in its place stands for the refusal, which Wine, run by root,
    // never gives).
    const fs::path lock = folders.windows / L".Orvane.ini.lock";
    fs::remove(lock);
    fs::create_directory(lock);
    checks.Expect(platform::UpdateAsTheEnvironmentSees(folders, real, kMaxSize, [](const FileContents& contents) {
                      return std::optional<std::string>(contents.bytes + "[QXBETA]\r\nnumrpt=2\r\n");
                  }),
                  "a write that the Windows folder refuses");
    checks.ExpectEq(win32_test::ReadBytes(Utf8(copy)),
                    std::string("[Orvane55]\r\nREPEXE=C:\\ORVANE55\r\n[QXBETA]\r\nnumrpt=2\r\n"),
                    "makes the VirtualStore copy from the Windows folder's file, with the change");
    checks.ExpectEq(win32_test::ReadBytes(Utf8(real)), std::string("[Orvane55]\r\nREPEXE=C:\\ORVANE55\r\n"),
                    "the Windows folder's file as it was");
    checks.Expect(platform::FileToRead(folders, real) == copy, "and from then on the copy is read");
    fs::remove(lock);
    fs::remove(copy);
}

void CheckReplacement(Checks& checks)
{
    const VirtualStoreFolders folders = TestFolders();
    const fs::path real = folders.windows / kName;
    win32_test::WriteBytes(Utf8(folders.windows / L".Orvane.ini.999.tmp"), "reste");
    checks.Expect(Written(real, Set("1")), "a replacement");
    checks.Expect(!win32_test::Exists(Utf8(folders.windows / L".Orvane.ini.999.tmp")),
                  "removes what a killed writer left");
    checks.Expect(Written(real, [](const FileContents&) { return std::nullopt; }),
                  "no change is no failure");
    checks.ExpectEq(win32_test::ReadBytes(Utf8(real)), std::string("1"), "and writes nothing");

    ::SetFileAttributesW(real.c_str(), FILE_ATTRIBUTE_READONLY);
    bool asked = false;
    checks.Expect(!Written(real, [&](const FileContents&) {
                      asked = true;
                      return std::optional<std::string>("2");
                  }),
                  "a read-only file is not written");
    checks.Expect(!asked, "and its change is not asked for");
    ::SetFileAttributesW(real.c_str(), FILE_ATTRIBUTE_NORMAL);

    const platform::FileContents cut = platform::ReadWholeFile(real, 0);
    checks.Expect(cut.outcome == platform::ReadOutcome::Truncated, "a file longer than asked is told truncated");
    checks.Expect(platform::ReadWholeFile(folders.windows / L"absent.ini", kMaxSize).outcome ==
                      platform::ReadOutcome::Missing,
                  "a missing file is told missing");
    checks.Expect(platform::ReadWholeFile(folders.windows, kMaxSize).outcome == platform::ReadOutcome::Unreadable,
                  "a folder is unreadable");
}

// Two programs counting in the same file at once: no increment is lost.
void CheckLock(Checks& checks, const char* self)
{
    const VirtualStoreFolders folders = TestFolders();
    win32_test::WriteBytes(Utf8(folders.windows / kName), "0");
    constexpr int kEach = 40;
    std::vector<platform::UniqueHandle> counters;
    for (int i = 0; i < 2; ++i) {
        std::wstring commandLine = L"profile_test count " + std::to_wstring(kEach);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION started{};
        if (::CreateProcessW(platform::WideFromUtf8(self).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                             nullptr, nullptr, &startup, &started)) {
            ::CloseHandle(started.hThread);
            counters.emplace_back(started.hProcess);
        }
    }
    checks.ExpectEq(counters.size(), std::size_t{2}, "two counting programs started");
    for (const platform::UniqueHandle& counter : counters) ::WaitForSingleObject(counter.get(), 120000);
    checks.ExpectEq(win32_test::ReadBytes(Utf8(folders.windows / kName)), std::to_string(2 * kEach),
                    "every increment of both is in the file");
}

int Count(int times)
{
    const VirtualStoreFolders folders = TestFolders();
    for (int i = 0; i < times; ++i)
        if (!platform::UpdateAsTheEnvironmentSees(folders, folders.windows / kName, kMaxSize, Increment())) return 1;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "count") return Count(std::atoi(argv[2]));
    Checks checks;
    fs::create_directories(TestFolders().windows);
    CheckFolderNames(checks);
    CheckPlaces(checks);
    CheckReplacement(checks);
    wchar_t self[MAX_PATH * 4];
    const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
    CheckLock(checks, platform::Utf8FromWide({self, length}).c_str());
    return checks.Finish();
}
