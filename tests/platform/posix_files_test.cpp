// The POSIX file store: temporary names, replace and append, removal.
#include "platform/posix/posix_files.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace qx::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

TEST(PosixFiles, TemporaryFilesAreNewEmptyAndNamedByTheirPrefix)
{
    test::ScratchDir dir;
    PosixFiles files;
    std::set<std::string> made;
    for (int i = 0; i < 20; ++i) {
        const std::optional<std::string> path = files.CreateTempFile(dir.Path().string(), "QX");
        ASSERT_TRUE(path);
        const std::string folder = dir.Path().string() + "/";
        ASSERT_TRUE(path->starts_with(folder)) << *path;
        const std::string name = path->substr(folder.size());
        EXPECT_TRUE(name.size() == 10 && name.starts_with("QX") && name.ends_with(".TMP") &&
                    name.substr(2, 4).find_first_not_of("0123456789ABCDEF") == std::string::npos)
            << *path;
        EXPECT_EQ(std::filesystem::file_size(*path), 0u);
        EXPECT_TRUE(made.insert(*path).second) << "name given twice: " << *path;
    }
    const std::optional<std::string> here = files.CreateTempFile(".", "QX");
    ASSERT_TRUE(here);
    EXPECT_TRUE(here->starts_with("./QX")) << *here;
    std::filesystem::remove(*here);
    EXPECT_FALSE(files.CreateTempFile(dir.File("missing"), "QX"));
}

TEST(PosixFiles, ReplaceEmptiesAppendKeepsRemoveDeletes)
{
    test::ScratchDir dir;
    PosixFiles files;
    const std::string path = dir.File("report");
    const Bytes abc = {'a', 'b', 'c'};
    const Bytes de = {'d', 'e'};
    for (const OpenMode mode : {OpenMode::Replace, OpenMode::Replace, OpenMode::Append}) {
        const auto file = files.Open(path, mode);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->Write(mode == OpenMode::Replace ? abc : de), mode == OpenMode::Replace ? 3u : 2u);
        EXPECT_TRUE(file->Close());
    }
    EXPECT_EQ(ReadBytes(path), (Bytes{'a', 'b', 'c', 'd', 'e'}));
    const auto appended = files.Open(dir.File("new"), OpenMode::Append);
    ASSERT_TRUE(appended);
    EXPECT_TRUE(files.Remove(path));
    EXPECT_FALSE(files.Remove(path));
    EXPECT_FALSE(files.Open(dir.File("missing/x"), OpenMode::Replace));
}

// Small writes are gathered and go out later: their failure shows at Close;
// a large one goes out at once and shows there.
TEST(PosixFiles, AGatheredWriteFailsAtClose)
{
    PosixFiles files;
    const auto small = files.Open("/dev/full", OpenMode::Append);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Write(Bytes{'a', 'b', 'c'}), 3u);
    EXPECT_FALSE(small->Close());

    const auto large = files.Open("/dev/full", OpenMode::Append);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->Write(Bytes(1 << 20, 'x')), 0u);
    EXPECT_EQ(large->Write(Bytes{'a'}), 0u);
    EXPECT_FALSE(large->Close());
}

// A whole file appears under its name only once closed: never written through
// a link at the name or into another name of a hard-linked file, and nothing
// is left of one dropped before its Close.
TEST(PosixFiles, AWholeFileReplacesItsNameOnlyWhenClosed)
{
    test::ScratchDir dir;
    PosixFiles files;
    const Bytes old = {'o', 'l', 'd'};
    const Bytes fresh = {'n', 'e', 'w', '!'};
    const std::string name = dir.File("out/report.txt");
    const std::string elsewhere = dir.File("elsewhere.txt");
    const auto entries = [&dir] { return std::distance(std::filesystem::directory_iterator(dir.Path() / "out"), {}); };
    std::filesystem::create_directories(dir.Path() / "out");

    WriteBytes(name, old);
    {
        const auto dropped = files.Open(name, OpenMode::Whole);
        ASSERT_TRUE(dropped);
        EXPECT_EQ(dropped->Write(fresh), fresh.size());
        EXPECT_EQ(ReadBytes(name), old) << "not before Close";
    }
    EXPECT_EQ(ReadBytes(name), old);
    EXPECT_EQ(entries(), 1);

    std::filesystem::remove(name);
    WriteBytes(elsewhere, old);
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a link to another file", [&] { std::filesystem::create_symlink(elsewhere, name); }},
        {"a dangling link", [&] { std::filesystem::create_symlink(dir.File("nowhere.txt"), name); }},
        {"a hard link", [&] { std::filesystem::create_hard_link(elsewhere, name); }},
        {"nothing", [] {}},
    };
    for (const Case& c : cases) {
        c.make();
        const auto file = files.Open(name, OpenMode::Whole);
        ASSERT_TRUE(file) << c.what;
        EXPECT_EQ(file->Write(fresh), fresh.size());
        EXPECT_TRUE(file->Close()) << c.what;
        EXPECT_EQ(ReadBytes(name), fresh) << c.what;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(name))) << c.what;
        EXPECT_EQ(ReadBytes(elsewhere), old) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir.File("nowhere.txt"))) << c.what;
        EXPECT_EQ(entries(), 1) << c.what;
        std::filesystem::remove(name);
    }
    // A name that cannot take a file: the Close fails and nothing stays.
    std::filesystem::create_directories(name);
    const auto file = files.Open(name, OpenMode::Whole);
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->Close());
    EXPECT_EQ(entries(), 1);
}

} // namespace
} // namespace qx::platform
