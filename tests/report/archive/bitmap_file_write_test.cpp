// The screen bitmap written as the first part of the report file: the pieces
// it goes out in, and a file that cannot be written completely is reported:
// a missing folder, a full volume (in memory and a real one), a read-only
// volume, a short write at any point and a failed close.
#include "bitmap/screen_bitmap_file.h"
#include "platform/posix/posix_files.h"
#include "report/archive/report_archive_writer.h"
#include "support/bitmap_fixtures.h"
#include "support/memory_file_store.h"
#include "support/scratch_dir.h"
#include "support/small_volume.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qx::test {
namespace {

using report::WriteScreenBitmapFile;

bool WriteBitmapFile(const Bitmap& bitmap, const std::string& path)
{
    platform::PosixFiles files;
    return WriteScreenBitmapFile(files, bitmap, path);
}

// The file as written into memory, and the size of each write.
std::vector<std::uint8_t> WrittenPieces(const Bitmap& bitmap, std::vector<std::size_t>* writes)
{
    MemoryFileStore store;
    if (!WriteScreenBitmapFile(store, bitmap, "screen.bmp")) return {};
    *writes = store.writeSizes;
    return store.files["screen.bmp"];
}

// The pixel rows are made a buffer at a time while they are written: the
// larger images fill it several times, with rows and pieces cut at its end.
TEST(BitmapFileWrite, PixelDataGoesOutInPiecesOf4096Bytes)
{
    for (const Bitmap& bitmap : {Noise(1024, 9, 24, 3), Noise(1365, 9, 24, 3), Noise(1000, 100, 32, 5), Noise(333, 250, 16, 6)}) {
        SCOPED_TRACE(testing::Message() << bitmap.width << "x" << bitmap.height << "x" << bitmap.bitsPerPixel);
        std::vector<std::size_t> writes;
        const std::vector<std::uint8_t> f = WrittenPieces(bitmap, &writes);
        EXPECT_TRUE(f == bitmap::ScreenBitmapFile(bitmap)) << "the file differs from the one built whole";
        const std::size_t pixels = f.size() - 54;
        ASSERT_GE(writes.size(), 3u);
        EXPECT_EQ(writes[0], 14u);
        EXPECT_EQ(writes[1], 40u);
        std::size_t sum = 0;
        for (std::size_t i = 2; i < writes.size(); ++i) {
            sum += writes[i];
            if (i + 1 < writes.size()) {
                EXPECT_EQ(writes[i], 4096u);
            }
            EXPECT_GE(writes[i], 1u);
            EXPECT_LE(writes[i], 4096u);
        }
        EXPECT_EQ(sum, pixels);
    }
    std::vector<std::size_t> writes;
    WrittenPieces(RunPattern(64, 4, 8, 4), &writes);
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[1], 40u + 1024u);
}


TEST(BmpWriteFailure, FolderThatDoesNotExist)
{
    ScratchDir dir;
    const std::string path = dir.File("missing/screen.bmp");
    EXPECT_FALSE(WriteBitmapFile(Noise(4, 4, 24, 1), path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(BmpWriteFailure, EveryShortWriteFails)
{
    for (const int bpp : {8, 24}) {
        const Bitmap bitmap = Noise(1500, 4, bpp, 2);
        const std::size_t size = bitmap::ScreenBitmapFile(bitmap)->size();
        for (const std::size_t freeBytes : {std::size_t{0}, std::size_t{13}, std::size_t{14}, std::size_t{53}, std::size_t{54},
                                            std::size_t{1078}, std::size_t{54 + 4096}, size - 1}) {
            MemoryFileStore store;
            store.freeBytes = freeBytes;
            EXPECT_FALSE(WriteScreenBitmapFile(store, bitmap, "screen.bmp")) << bpp << " bpp, " << freeBytes << " bytes free";
        }
        MemoryFileStore exact;
        exact.freeBytes = size;
        EXPECT_TRUE(WriteScreenBitmapFile(exact, bitmap, "screen.bmp"));
    }
}

TEST(BmpWriteFailure, FailedClose)
{
    MemoryFileStore store;
    store.failClose = true;
    EXPECT_FALSE(WriteScreenBitmapFile(store, Noise(4, 4, 24, 1), "screen.bmp"));
}

TEST(BmpWriteFailure, RealFullVolume)
{
    const auto code = RunOnSmallVolume(64 * 1024, VolumeMode::Writable, [](const std::string& volume) {
        const bool small = WriteBitmapFile(Noise(20, 20, 24, 3), volume + "/small.bmp");
        const bool large = WriteBitmapFile(Noise(300, 300, 24, 4), volume + "/large.bmp");
        return small && !large ? 0 : 1;
    });
    if (!code) GTEST_SKIP() << "no private mount on this system";
    EXPECT_EQ(*code, 0);
}

TEST(BmpWriteFailure, RealReadOnlyVolume)
{
    const auto code = RunOnSmallVolume(64 * 1024, VolumeMode::ReadOnly, [](const std::string& volume) {
        return WriteBitmapFile(Noise(20, 20, 24, 3), volume + "/screen.bmp") ? 1 : 0;
    });
    if (!code) GTEST_SKIP() << "no private mount on this system";
    EXPECT_EQ(*code, 0);
}

} // namespace
} // namespace qx::test
