// The outputs of nfCompacte and nfDecompacte appear under their names only
// whole: written beside and renamed over, never through a symbolic link
// already at that name, never into the other names of a hard-linked file,
// and a failure or a full volume leaves the old file as it was, with nothing
// beside it.
#include "qxcompress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "archive_files.h"
#include "compress/platform/posix/file_ops.h"
#include "support/archive_fixtures.h"
#include "support/faulty_file_ops.h"
#include "support/scratch_dir.h"
#include "support/small_volume.h"

namespace qx::compress {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ReadBytes;
using test::WriteBytes;

struct Output {
    const char* what;
    bool needsAFile; // the plain copy goes only into a file that exists
    // Makes the output at `path` from the files in `dir`; the status code.
    std::function<int(const test::ScratchDir& dir, const std::string& path)> make;
    Bytes expected;
};

class ReplaceOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        text = test::ReportLikeText(40000, 3);
        WriteBytes(dir.File("report.txt"), text);
        ASSERT_EQ(nfCompacte(0, dir.File("report.txt").c_str(), dir.File("packed.qxr").c_str()),
                  QXCOMPRESS_COMPACT_WRITTEN);
        packed = ReadBytes(dir.File("packed.qxr"));
        WriteBytes(dir.File("plain.qxr"), test::BytesOf("a plain copy"));
        fs::create_directories(dir.Path() / "out");
        fs::create_directories(dir.Path() / "elsewhere");
    }

    std::vector<Output> Outputs() const
    {
        return {
            {"nfDecompacte of a packed archive", false,
             [](const test::ScratchDir& d, const std::string& path) {
                 return nfDecompacte(0, 0, d.File("packed.qxr").c_str(), path.c_str());
             },
             text},
            {"nfDecompacte of a plain copy", true,
             [](const test::ScratchDir& d, const std::string& path) {
                 return nfDecompacte(0, 0, d.File("plain.qxr").c_str(), path.c_str());
             },
             test::BytesOf("a plain copy")},
            {"nfCompacte", false,
             [](const test::ScratchDir& d, const std::string& path) {
                 return nfCompacte(0, d.File("report.txt").c_str(), path.c_str());
             },
             packed},
        };
    }

    // The names in out/, sorted.
    std::vector<std::string> InOut() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path() / "out")) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::ScratchDir dir;
    Bytes text;
    Bytes packed;
};

TEST_F(ReplaceOutput, ALinkAtTheOutputNameIsReplacedNotWrittenThrough)
{
    for (const Output& output : Outputs()) {
        SCOPED_TRACE(output.what);
        const std::string target = dir.File("elsewhere/target.txt");
        const std::string link = dir.File("out/result");
        WriteBytes(target, test::BytesOf("not to be touched"));
        ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
        EXPECT_EQ(output.make(dir, link), 0);
        EXPECT_EQ(ReadBytes(target), test::BytesOf("not to be touched"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link)));
        EXPECT_EQ(ReadBytes(link), output.expected);
        EXPECT_EQ(InOut(), std::vector<std::string>{"result"});
        fs::remove(link);

        // A dangling link creates nothing where it points.
        const std::string nowhere = dir.File("elsewhere/created.txt");
        ASSERT_EQ(::symlink(nowhere.c_str(), link.c_str()), 0);
        EXPECT_EQ(output.make(dir, link), output.needsAFile ? QXCOMPRESS_EXTRACT_FAILED : 0);
        EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
        if (!output.needsAFile) {
            EXPECT_EQ(ReadBytes(link), output.expected);
        }
        EXPECT_EQ(InOut(), std::vector<std::string>{"result"});
        fs::remove(link);
    }
}

TEST_F(ReplaceOutput, TheOtherNamesOfAHardLinkedFileKeepItsContents)
{
    for (const Output& output : Outputs()) {
        SCOPED_TRACE(output.what);
        const std::string other = dir.File("elsewhere/other-name.txt");
        const std::string name = dir.File("out/result");
        WriteBytes(other, test::BytesOf("the hard-linked file"));
        ASSERT_EQ(::link(other.c_str(), name.c_str()), 0);
        EXPECT_EQ(output.make(dir, name), 0);
        EXPECT_EQ(ReadBytes(other), test::BytesOf("the hard-linked file"));
        EXPECT_EQ(ReadBytes(name), output.expected);
        fs::remove(name);
        fs::remove(other);
    }
}

TEST_F(ReplaceOutput, AFailureLeavesTheOldFileAndNothingBesideIt)
{
    for (const Output& output : Outputs()) {
        for (const test::WriteFault fault : {test::WriteFault::DiskFull, test::WriteFault::IoError}) {
            SCOPED_TRACE(output.what);
            const std::string name = dir.File("out/result");
            WriteBytes(name, test::BytesOf("the old file"));
            test::FaultyFileOps ops;
            ops.FailWritesAfter(5, fault);
            {
                ScopedFileOps use(ops);
                EXPECT_NE(output.make(dir, name), 0);
            }
            EXPECT_EQ(ReadBytes(name), test::BytesOf("the old file"));
            EXPECT_EQ(InOut(), std::vector<std::string>{"result"});
        }
    }
}

// A full volume: the archive that was there stays whole, nothing is left
// beside it, and no truncated archive appears that a reader takes for one.
TEST_F(ReplaceOutput, AFullVolumeLeavesTheArchiveThatWasThere)
{
    const std::string big = dir.File("big.txt");
    WriteBytes(big, test::ReportLikeText(2000000, 9));
    const auto result = test::RunOnSmallVolume(64 * 1024, test::VolumeMode::Writable, [&](const std::string& volume) {
        const std::string archive = volume + "/a.qxr";
        if (nfCompacte(0, dir.File("report.txt").c_str(), archive.c_str()) != QXCOMPRESS_COMPACT_WRITTEN) return 1;
        if (nfCompacte(0, big.c_str(), archive.c_str()) != QXCOMPRESS_COMPACT_VOLUME_FULL) return 2;
        if (ReadBytes(archive) != packed) return 3;
        if (std::distance(fs::directory_iterator(volume), {}) != 1) return 4;
        const std::string fresh = volume + "/fresh.qxr";
        if (nfCompacte(0, big.c_str(), fresh.c_str()) != QXCOMPRESS_COMPACT_VOLUME_FULL) return 5;
        return fs::exists(fresh) ? 6 : 0;
    });
    if (!result) GTEST_SKIP() << "no private mount allowed here";
    EXPECT_EQ(*result, 0);
}

// Two programs packing onto one archive at once: whichever ends last, the
// archive is one whole archive of one of the sources.
TEST_F(ReplaceOutput, TwoWritersOfOneArchiveLeaveOneWholeArchive)
{
    const Bytes other = test::ReportLikeText(60000, 4);
    WriteBytes(dir.File("other.txt"), other);
    const std::string archive = dir.File("out/shared.qxr");
    for (int round = 0; round < 10; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0; i < 5; ++i) nfCompacte(0, dir.File("other.txt").c_str(), archive.c_str());
            ::_exit(0);
        }
        for (int i = 0; i < 5; ++i) nfCompacte(0, dir.File("report.txt").c_str(), archive.c_str());
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(nfDecompacte(0, 0, archive.c_str(), dir.File("unpacked.txt").c_str()), QXCOMPRESS_EXTRACT_DONE);
        const Bytes unpacked = ReadBytes(dir.File("unpacked.txt"));
        EXPECT_TRUE(unpacked == text || unpacked == other) << "round " << round;
        EXPECT_EQ(InOut(), std::vector<std::string>{"shared.qxr"});
    }
}

} // namespace
} // namespace qx::compress
