// File versions through the system's VERSION functions and through our own
// reader of PE and NE images, which must agree on every file: the generated
// fixtures (good ones and ones without a usable version), the stand-ins built
// with a resource compiler, and the system's own libraries.
//
//   file_versions_test STANDINS_FOLDER

#include "win32_test_support.h"

#include "platform/win32/system/version_api.h"
#include "platform/win32/system/win32_files.h"
#include "support/pe_writer.h"
#include "sysinfo/file_version.h"

#include <functional>
#include <optional>

namespace {

using namespace qx;
using test::Bytes;
using test::PeKind;
using test::VersionResourceShape;
using win32_test::Checks;

struct Fixture {
    const char* name;
    std::function<Bytes()> make;
    std::optional<std::string> version; // what both readers must give
};

Bytes ImageWith(const VersionResourceShape& wanted, PeKind kind = PeKind::Pe32, std::uint32_t name = 1)
{
    return test::BuildPeImage({kind, test::EncodeBlock(test::VersionInfoBlock(wanted)), name}).bytes;
}

VersionResourceShape Shape(void (*adjust)(VersionResourceShape&))
{
    VersionResourceShape wanted = test::SimpleVersion("5.50");
    adjust(wanted);
    return wanted;
}

// A comment that brings the encoded resource to `size` bytes.
Bytes ResourceOfSize(std::size_t size)
{
    VersionResourceShape wanted = test::SimpleVersion("5.50");
    wanted.tables[0].values.push_back({"Comments", ""});
    const std::size_t base = test::EncodeBlock(test::VersionInfoBlock(wanted)).size();
    wanted.tables[0].values.back().second = std::string((size - base) / 2, 'c');
    return ImageWith(wanted);
}

const std::vector<Fixture>& Fixtures()
{
    static const std::vector<Fixture> fixtures = {
        {"PE32", [] { return test::PeWithVersion("5.50.1"); }, "5.50.1"},
        {"PE32+", [] { return test::PeWithVersion("5.50.1", PeKind::Pe32Plus); }, "5.50.1"},
        {"text beyond Windows-1252",
         [] { return test::PeWithVersion("\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD"); }, std::string("\xE9\x80?")},
        {"first of two translations",
         [] {
             return ImageWith(Shape([](VersionResourceShape& w) {
                 w.translations = {0x04B00409, 0x04E4040C};
                 w.tables = {{0x040C, 0x04E4, {{"FileVersion", "fr"}}}, {0x0409, 0x04B0, {{"FileVersion", "en"}}}};
             }));
         },
         "en"},
        {"translation list before the strings",
         [] { return ImageWith(Shape([](VersionResourceShape& w) { w.order = VersionResourceShape::Order::VarInfoFirst; })); },
         "5.50"},
        {"a long version", [] { return test::PeWithVersion("5.50.1234 (build du 12/12/2026)"); },
         "5.50.1234 (build du 12/12/2026)"},
        {"no version resource", [] { return test::BuildPeImage({PeKind::Pe32, {}, 1}).bytes; }, std::nullopt},
        {"no VarFileInfo", [] { return ImageWith(Shape([](VersionResourceShape& w) { w.withVarFileInfo = false; })); },
         std::nullopt},
        {"empty translation list", [] { return ImageWith(Shape([](VersionResourceShape& w) { w.translations = {}; })); },
         std::nullopt},
        {"no FileVersion text",
         [] {
             return ImageWith(Shape([](VersionResourceShape& w) { w.tables = {{0x040C, 0x04E4, {{"ProductVersion", "5.50"}}}}; }));
         },
         std::nullopt},
        {"no table for the first translation",
         [] { return ImageWith(Shape([](VersionResourceShape& w) { w.translations = {0x04B00409}; })); }, std::nullopt},
        {"a resource of 30000 bytes", [] { return ResourceOfSize(30000); }, "5.50"},
        {"a resource of 40000 bytes", [] { return ResourceOfSize(40000); }, "5.50"},
        {"a resource of 65520 bytes", [] { return ResourceOfSize(65520); }, "5.50"},
        {"a resource of 65524 bytes", [] { return ResourceOfSize(65524); }, std::nullopt},
        {"16-bit image", [] { return test::NeWithVersion("3.10"); }, "3.10"},
        {"16-bit image, text in Windows-1252", [] { return test::NeWithVersion("3.10 \xC3\xA9t\xC3\xA9"); },
         std::string("3.10 \xE9t\xE9")},
        {"16-bit image, byte-aligned table",
         [] {
             return test::BuildNeImage({test::EncodeNarrowBlock(test::VersionInfoBlock(test::SimpleVersion("3.11"))), 1, 0})
                 .bytes;
         },
         "3.11"},
        {"16-bit image without VarFileInfo",
         [] {
             return test::BuildNeImage({test::EncodeNarrowBlock(test::VersionInfoBlock(
                                            Shape([](VersionResourceShape& w) { w.withVarFileInfo = false; })))})
                 .bytes;
         },
         std::nullopt},
        {"not a PE image", [] { return Bytes(4096, 0x7F); }, std::nullopt},
        {"an empty file", [] { return Bytes{}; }, std::nullopt},
    };
    return fixtures;
}

std::optional<std::string> OwnReader(platform::Files& files, const std::string& path)
{
    std::string text;
    if (!sysinfo::ReadFileVersion(files, path, text)) return std::nullopt;
    return text;
}

std::string Shown(const std::optional<std::string>& version)
{
    return version ? "\"" + *version + "\"" : "none";
}

void CheckAgree(Checks& checks, platform::Files& files, const std::string& path, const std::string& what)
{
    const std::optional<std::string> system = platform::QueryFileVersionText(path);
    const std::optional<std::string> own = OwnReader(files, path);
    checks.Expect(system == own, what + ": VERSION gives " + Shown(system) + ", the PE reader " + Shown(own));
}

} // namespace

int main(int argc, char** argv)
{
    Checks checks;
    if (argc < 2) return 64;
    platform::Win32Files files;
    const std::string folder = win32_test::Join(win32_test::CurrentFolder(), win32_test::kForeignFolder);
    win32_test::MakeFolder(folder);

    int number = 0;
    for (const Fixture& fixture : Fixtures()) {
        const std::string path = win32_test::Join(folder, "QXF" + std::to_string(++number) + ".DLL");
        const Bytes bytes = fixture.make();
        win32_test::WriteBytes(path, std::string(bytes.begin(), bytes.end()));
        CheckAgree(checks, files, path, fixture.name);
        checks.Expect(platform::QueryFileVersionText(path) == fixture.version,
                      std::string(fixture.name) + ": the version is " + Shown(fixture.version));
    }
    checks.Expect(!platform::QueryFileVersionText(win32_test::Join(folder, "MISSING.DLL")),
                  "a missing file has no version");

    const std::string standins = win32_test::WindowsPath(argv[1]);
    for (const auto& [name, version] : {std::pair{"ORVANE55.EXE", "5.50.1"}, {"QXRT32.DLL", "5.50.3"}, {"QXKERN.DLL", "5.50.2"}}) {
        const std::string path = win32_test::Join(standins, name);
        CheckAgree(checks, files, path, name);
        checks.Expect(platform::QueryFileVersionText(path) == std::string(version), std::string(name) + "'s version");
    }

    // The system's own libraries, whatever their resources hold (16-bit ones
    // among them in a 32-bit prefix).
    wchar_t system[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
    const std::string systemFolder = platform::Utf8FromWide({system, length});
    int libraries = 0;
    for (const std::string& name : files.FindFiles(win32_test::Join(systemFolder, "*.dll"))) {
        CheckAgree(checks, files, win32_test::Join(systemFolder, name), name);
        ++libraries;
    }
    checks.Expect(libraries > 50, "the system folder's libraries were compared: " + std::to_string(libraries));
    return checks.Finish();
}
