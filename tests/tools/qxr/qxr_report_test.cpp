// qxr show and qxr extract, run as the support team runs them, on archives
// packed here, with Windows member names, as plain copies and damaged; the
// PNG writer read back by PIL and ImageMagick.
#include "bitmap/png_writer.h"
#include "report/archive/report_text.h"
#include "support/bitmap_fixtures.h"
#include "support/image_decoders.h"
#include "support/report_archive_fixtures.h"
#include "support/report_record_builder.h"
#include "support/scratch_dir.h"
#include "support/small_volume.h"
#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qx::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const std::string kTextUtf8 = "\r\n\r\nRapport Bêta Version à faxer au 01\r\n\r\nNom     : Ève Œuvre\r\nDLL Orvane sur disque :\r\n";

struct QxrRun {
    int status = -1;
    std::string out;
    std::string err;
};

QxrRun Qxr(const std::string& arguments, const ScratchDir& scratch)
{
    const char* bin = std::getenv("QX_BIN_DIR");
    const std::string errFile = scratch.File("stderr.txt");
    QxrRun run;
    run.out = RunAndCapture(std::string(bin ? bin : ".") + "/qxr " + arguments + " 2>" + errFile, &run.status);
    const Bytes err = ReadBytes(errFile);
    run.err.assign(err.begin(), err.end());
    fs::remove(errFile);
    return run;
}

std::vector<std::string> Listing(const fs::path& dir)
{
    std::vector<std::string> names;
    if (!fs::exists(dir)) return names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class QxrReport : public ::testing::Test {
protected:
    ScratchDir scratch;
    Bitmap screen = ScreenshotLike(120, 80, 32, 9);
    Bytes report = ReportFileBytes(screen, text::Utf8ToCp1252(kTextUtf8));
    std::string archive = scratch.File("QX123401.QXR");

    void ExpectExtracted(const fs::path& dir)
    {
        EXPECT_EQ(Listing(dir), (std::vector<std::string>{"report.txt", "screenshot.bmp", "screenshot.png"}));
        const Bytes bmp = ReadBytes((dir / "screenshot.bmp").string());
        EXPECT_TRUE(bmp == Bytes(report.begin(), report.end() - static_cast<std::ptrdiff_t>(text::Utf8ToCp1252(kTextUtf8).size())));
        const Bytes txt = ReadBytes((dir / "report.txt").string());
        EXPECT_EQ(std::string(txt.begin(), txt.end()), kTextUtf8);
        for (const DecodedPixels& d : {DecodeWithPil((dir / "screenshot.png").string()), DecodeWithImageMagick((dir / "screenshot.png").string())}) {
            ASSERT_TRUE(d.ok) << d.diagnostics;
            EXPECT_EQ(d.width, screen.width);
            EXPECT_EQ(d.height, screen.height);
            EXPECT_TRUE(d.rgb == ExpectedRgb(screen));
        }
    }
};

struct ArchiveKind {
    const char* name;
    const char* memberName; // "" keeps the path the library stored; nullptr: plain copy
};

TEST_F(QxrReport, ShowAndExtractEveryKindOfArchive)
{
    const ArchiveKind kinds[] = {
        {"packed here", ""},
        {"packed on Windows", "C:\\WINDOWS\\TEMP\\QX1A2B.TMP"},
        {"packed in the current folder on Windows", ".\\QX00FF.TMP"},
        {"member name leading out", "../../escape.TMP"},
        {"absolute member name", "/tmp/qx-escape.TMP"},
        {"plain copy", nullptr},
    };
    for (const ArchiveKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        if (kind.memberName) {
            ASSERT_TRUE(MakePackedArchive(report, archive, kind.memberName));
        } else {
            ASSERT_TRUE(WriteBytes(archive, report));
        }
        const QxrRun show = Qxr("show " + archive, scratch);
        EXPECT_EQ(show.status, 0) << show.err;
        EXPECT_EQ(show.out, kTextUtf8);

        const fs::path dir = scratch.Path() / "out" / kind.name;
        const QxrRun extract = Qxr("extract " + archive + " '" + dir.string() + "'", scratch);
        EXPECT_EQ(extract.status, 0) << extract.err;
        ExpectExtracted(dir);
        EXPECT_FALSE(fs::exists("/tmp/qx-escape.TMP"));
        EXPECT_FALSE(fs::exists(scratch.Path() / ".." / ".." / "escape.TMP"));
        EXPECT_EQ(Listing(scratch.Path()), (std::vector<std::string>{"QX123401.QXR", "out"}));
    }
}

struct Damaged {
    const char* name;
    int status;          // 0: any failure (garbled lh5 data may still decode, to a damaged bitmap)
    const char* message; // part of the French message
    Bytes (*make)(const Bytes& packed, const Bytes& report);
};

TEST_F(QxrReport, DamagedArchivesGiveAFrenchMessageAndWriteNothing)
{
    ASSERT_TRUE(MakePackedArchive(report, archive));
    const Bytes packed = ReadBytes(archive);
    const Damaged cases[] = {
        {"packed data cut short", 65, "endommagée", [](const Bytes& p, const Bytes&) { return Bytes(p.begin(), p.begin() + 400); }},
        {"packed data garbled", 0, "endommagée",
         [](const Bytes& p, const Bytes&) {
             Bytes d = p;
             for (std::size_t i = 290; i < d.size() - 2; i += 3) d[i] ^= 0x5A;
             return d;
         }},
        {"not a report", 65, "ne contient pas de rapport", [](const Bytes&, const Bytes&) { return Bytes{'h', 'e', 'l', 'l', 'o'}; }},
        {"bitmap cut short", 65, "endommagée", [](const Bytes&, const Bytes& r) { return Bytes(r.begin(), r.begin() + 3000); }},
        {"bitmap rows missing", 65, "endommagée",
         [](const Bytes&, const Bytes& r) {
             Bytes d = r;
             d[22] = 0xFF; // biHeight far beyond the pixel data
             return d;
         }},
        {"empty file", 65, "ne contient pas de rapport", [](const Bytes&, const Bytes&) { return Bytes{}; }},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch.File("damaged.QXR");
        ASSERT_TRUE(WriteBytes(path, c.make(packed, report)));
        const QxrRun show = Qxr("show " + path, scratch);
        EXPECT_NE(show.status, 0);
        if (c.status != 0) {
            EXPECT_EQ(show.status, c.status);
        }
        EXPECT_TRUE(show.out.empty());
        EXPECT_NE(show.err.find(c.message), std::string::npos) << show.err;
        EXPECT_NE(show.err.find("damaged.QXR"), std::string::npos) << show.err;

        const fs::path dir = scratch.Path() / "out";
        const QxrRun extract = Qxr("extract " + path + " " + dir.string(), scratch);
        EXPECT_EQ(extract.status, show.status);
        EXPECT_NE(extract.err.find(c.message), std::string::npos) << extract.err;
        EXPECT_FALSE(fs::exists(dir)) << "nothing is created for an archive that cannot be read";
        fs::remove(path);
        EXPECT_EQ(Listing(scratch.Path()), (std::vector<std::string>{"QX123401.QXR"}));
    }
}

TEST_F(QxrReport, MissingArchiveAndWrongArguments)
{
    const QxrRun missing = Qxr("show " + scratch.File("none.QXR"), scratch);
    EXPECT_EQ(missing.status, 66);
    EXPECT_NE(missing.err.find("Impossible d'ouvrir l'archive"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("introuvable"), std::string::npos) << missing.err;
    EXPECT_EQ(Qxr("show", scratch).status, 64);
    EXPECT_EQ(Qxr("extract " + archive, scratch).status, 64);
    const QxrRun folder = Qxr("show " + scratch.Path().string(), scratch);
    EXPECT_EQ(folder.status, 66);
    EXPECT_NE(folder.err.find("dossier"), std::string::npos) << folder.err;
}

TEST_F(QxrReport, FullVolumeLeavesNothingInTheFolder)
{
    screen = Noise(200, 200, 24, 10);
    report = ReportFileBytes(screen, text::Utf8ToCp1252(kTextUtf8));
    ASSERT_TRUE(WriteBytes(archive, report)); // a plain copy of 120 KB
    const auto code = RunOnSmallVolume(64 * 1024, VolumeMode::Writable, [&](const std::string& volume) {
        const QxrRun extract = Qxr("extract " + archive + " " + volume + "/out", scratch);
        if (extract.status != 73 || extract.err.find("Le disque est plein") == std::string::npos) return 1;
        return Listing(volume + "/out").empty() ? 0 : 2;
    });
    if (!code) GTEST_SKIP() << "no private mount on this system";
    EXPECT_EQ(*code, 0);
}

// "Rien n'est écrit hors de DOSSIER": links planted in the folder are
// replaced, never written through, and the other names of a hard-linked
// file keep their contents.
TEST_F(QxrReport, ExtractNeverWritesThroughWhatIsPlantedInTheFolder)
{
    ASSERT_TRUE(MakePackedArchive(report, archive));
    const fs::path dir = scratch.Path() / "out";
    const fs::path outside = scratch.Path() / "outside";
    fs::create_directories(dir);
    fs::create_directories(outside);
    ASSERT_TRUE(WriteBytes((outside / "linked.txt").string(), {'k', 'e', 'p', 't'}));
    ASSERT_TRUE(WriteBytes((outside / "hard.png").string(), {'h', 'a', 'r', 'd'}));
    fs::create_symlink(outside / "linked.txt", dir / "report.txt");
    fs::create_symlink(outside / "made.bmp", dir / "screenshot.bmp");
    fs::create_hard_link(outside / "hard.png", dir / "screenshot.png");

    const QxrRun extract = Qxr("extract " + archive + " '" + dir.string() + "'", scratch);
    EXPECT_EQ(extract.status, 0) << extract.err;
    EXPECT_EQ(Listing(outside), (std::vector<std::string>{"hard.png", "linked.txt"}));
    EXPECT_EQ(ReadBytes((outside / "linked.txt").string()), (Bytes{'k', 'e', 'p', 't'}));
    EXPECT_EQ(ReadBytes((outside / "hard.png").string()), (Bytes{'h', 'a', 'r', 'd'}));
    for (const char* name : {"report.txt", "screenshot.bmp", "screenshot.png"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name))) << name;
    ExpectExtracted(dir);
}

// The PDF never replaces the archive it is made from, under any name.
TEST_F(QxrReport, PrintNeverWritesItsPdfOverItsArchive)
{
    ASSERT_TRUE(MakePackedArchive(report, archive));
    const Bytes before = ReadBytes(archive);
    fs::create_symlink(archive, scratch.File("link.pdf"));
    fs::create_hard_link(archive, scratch.File("hard.pdf"));
    for (const std::string& pdf : {archive, scratch.File("link.pdf"), scratch.File("hard.pdf")}) {
        const QxrRun print = Qxr("print " + archive + " --pdf " + pdf, scratch);
        EXPECT_EQ(print.status, 64) << pdf << print.err;
        EXPECT_NE(print.err.find("l'archive elle-même"), std::string::npos) << print.err;
        EXPECT_EQ(ReadBytes(archive), before) << pdf;
    }
}

bool IsWholePdf(const Bytes& pdf)
{
    const std::string text(pdf.begin(), pdf.end());
    return text.starts_with("%PDF-") && text.find("%%EOF", text.size() - std::min<std::size_t>(text.size(), 8)) != std::string::npos;
}

// The PDF is written beside its name and renamed over it once whole: a link
// planted at the name is replaced, never written through, and a PDF that
// cannot be finished leaves the name as it was and nothing beside it.
TEST_F(QxrReport, PrintPutsItsPdfInPlaceOnlyWhole)
{
    const std::string text = report::BuildReportText(ReportRecordBuilder().Name("Jean Dupont").Serial("QX 12 34").Build());
    ASSERT_TRUE(MakePackedArchive(ReportFileBytes(screen, text), archive));
    const fs::path dir = scratch.Path() / "pdf";
    const fs::path outside = scratch.Path() / "outside";
    fs::create_directories(dir);
    fs::create_directories(outside);
    ASSERT_TRUE(WriteBytes((outside / "kept.pdf").string(), {'k', 'e', 'p', 't'}));
    fs::create_symlink(outside / "kept.pdf", dir / "linked.pdf");
    fs::create_symlink(outside / "made.pdf", dir / "dangling.pdf");
    for (const char* name : {"new.pdf", "linked.pdf", "dangling.pdf"}) {
        const QxrRun print = Qxr("print " + archive + " --pdf '" + (dir / name).string() + "'", scratch);
        EXPECT_EQ(print.status, 0) << name << print.err;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name))) << name;
        EXPECT_TRUE(IsWholePdf(ReadBytes((dir / name).string()))) << name;
    }
    EXPECT_EQ(Listing(dir), (std::vector<std::string>{"dangling.pdf", "linked.pdf", "new.pdf"}));
    EXPECT_EQ(Listing(outside), std::vector<std::string>{"kept.pdf"});
    EXPECT_EQ(ReadBytes((outside / "kept.pdf").string()), (Bytes{'k', 'e', 'p', 't'}));

    // A volume too small for the PDF of a noisy screenshot.
    ASSERT_TRUE(WriteBytes(archive, ReportFileBytes(Noise(600, 400, 24, 12), text)));
    const auto code = RunOnSmallVolume(96 * 1024, VolumeMode::Writable, [&](const std::string& volume) {
        if (!WriteBytes(volume + "/r.pdf", {'o', 'l', 'd'})) return 1;
        const QxrRun print = Qxr("print " + archive + " --pdf " + volume + "/r.pdf", scratch);
        if (print.status != 73 || print.err.find("r.pdf") == std::string::npos) return 2;
        if (ReadBytes(volume + "/r.pdf") != Bytes{'o', 'l', 'd'}) return 3;
        return Listing(volume) == std::vector<std::string>{"r.pdf"} ? 0 : 4;
    });
    if (!code) GTEST_SKIP() << "no private mount on this system";
    EXPECT_EQ(*code, 0);
}

// The process number of a process that has ended.
long EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

struct WriterCase {
    const char* command; // {A} the archive, {D} the folder
    const char* output;  // the name the command writes in {D}
};

// A writer killed before its rename leaves its hidden file beside the output;
// the next run of the same command removes it, and nothing else: not the
// hidden file of a writer still running, nor of another name, nor a link or
// a file with another name that looks like one.
TEST_F(QxrReport, TheNextWriterRemovesWhatAKilledOneLeftBesideItsOutput)
{
    const std::string text = report::BuildReportText(ReportRecordBuilder().Name("Jean Dupont").Serial("QX 12 34").Build());
    ASSERT_TRUE(MakePackedArchive(ReportFileBytes(screen, text), archive));
    const WriterCase cases[] = {
        {"pack {A} {D}/copy.QXR", "copy.QXR"},
        {"unpack {A} {D}/report.bin", "report.bin"},
        {"extract {A} {D}", "report.txt"},
        {"print {A} --pdf {D}/r.pdf", "r.pdf"},
    };
    const fs::path outside = scratch.Path() / "outside";
    fs::create_directories(outside);
    ASSERT_TRUE(WriteBytes((outside / "target").string(), {'k', 'e', 'p', 't'}));
    const long ended = EndedProcess();
    const std::string running = std::to_string(::getpid());
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.command);
        const fs::path dir = scratch.Path() / "dir";
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string hidden = std::string(".") + c.output + ".";
        const std::string left = hidden + std::to_string(ended) + "-0badf00d.tmp";
        const std::vector<std::string> kept = {
            hidden + running + "-0badf00d.tmp",                   // its writer still runs
            ".other.name." + std::to_string(ended) + "-0badf00d.tmp", // another output's
            hidden + std::to_string(ended) + "-1badf00d.tmp",     // a link
            hidden + std::to_string(ended) + "-2badf00d.tmp",     // a file with another name
            hidden + std::to_string(ended) + "-0badf00d.tmp.not", // another pattern
        };
        for (const std::string& name : {left, kept[0], kept[1], kept[4]}) ASSERT_TRUE(WriteBytes((dir / name).string(), {'x'}));
        fs::create_symlink(outside / "target", dir / kept[2]);
        fs::create_hard_link(outside / "target", dir / kept[3]);

        std::string command = c.command;
        command.replace(command.find("{A}"), 3, archive);
        command.replace(command.find("{D}"), 3, "'" + dir.string() + "'");
        const QxrRun run = Qxr(command, scratch);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(fs::is_regular_file(dir / c.output));
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir / left)));
        for (const std::string& name : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(dir / name))) << name;
        EXPECT_EQ(ReadBytes((outside / "target").string()), (Bytes{'k', 'e', 'p', 't'}));
    }
}

// A command ended from outside, or whose reader goes away, leaves nothing in
// the temporary folder: the report is unpacked in a work folder that is gone
// before the command writes what it read.
TEST_F(QxrReport, InterruptedCommandsLeaveNoWorkFolder)
{
    std::string longText = kTextUtf8;
    while (longText.size() < (1u << 20)) longText += "Une ligne du rapport, assez longue pour remplir un tube.\r\n";
    ASSERT_TRUE(MakePackedArchive(ReportFileBytes(screen, text::Utf8ToCp1252(longText)), archive));
    const fs::path temporary = scratch.Path() / "tmp";
    fs::create_directories(temporary);
    const char* bin = std::getenv("QX_BIN_DIR");
    const std::string qxr = "TMPDIR='" + temporary.string() + "' '" + std::string(bin ? bin : ".") + "/qxr'";

    // The reader of its output goes after one byte.
    int status = -1;
    const std::string closed =
        RunAndCapture("bash -c \"" + qxr + " show " + archive + " 2>/dev/null | head -c 1 >/dev/null; echo \\${PIPESTATUS[0]}\"",
                      &status);
    EXPECT_EQ(closed, "73\n") << "a closed pipe is a failed write";
    EXPECT_EQ(Listing(temporary), std::vector<std::string>{});

    // SIGTERM while it writes to a pipe that is not read any more.
    const std::string fifo = scratch.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string ended = RunAndCapture(
        "bash -c \"" + qxr + " show " + archive + " >" + fifo + " 2>/dev/null & pid=\\$!; exec 3<" + fifo +
            "; dd bs=1 count=1 <&3 >/dev/null 2>&1; kill -TERM \\$pid; wait \\$pid; echo \\$?\"",
        &status);
    EXPECT_EQ(ended, "143\n") << "ended by SIGTERM";
    EXPECT_EQ(Listing(temporary), std::vector<std::string>{});
}

TEST_F(QxrReport, ThePngHasTheBitmapsPixelsAndIsSmaller)
{
    screen = ScreenshotLike(800, 600, 24, 11);
    report = ReportFileBytes(screen, text::Utf8ToCp1252(kTextUtf8));
    ASSERT_TRUE(MakePackedArchive(report, archive));
    const fs::path dir = scratch.Path() / "out";
    const QxrRun extract = Qxr("extract " + archive + " " + dir.string(), scratch);
    ASSERT_EQ(extract.status, 0) << extract.err;
    for (const DecodedPixels& d : {DecodeWithPil((dir / "screenshot.png").string()),
                                   DecodeWithImageMagick((dir / "screenshot.png").string())}) {
        ASSERT_TRUE(d.ok) << d.diagnostics;
        EXPECT_TRUE(d.rgb == ExpectedRgb(screen));
    }
    const auto png = fs::file_size(dir / "screenshot.png");
    const auto bmp = fs::file_size(dir / "screenshot.bmp");
    EXPECT_LT(png, bmp / 10) << png << " bytes of PNG for " << bmp << " of BMP";
}

// A small archive that claims a huge report (a decompression bomb) is refused
// before anything is unpacked, whatever the command.
TEST_F(QxrReport, ReportsBeyondTheLimitsAreRefusedUnread)
{
    const Bytes zeros(1 << 20, 0);
    Bytes bomb = ReportFileBytes(screen, text::Utf8ToCp1252(kTextUtf8));
    bomb.insert(bomb.end(), zeros.begin(), zeros.end());
    ASSERT_TRUE(MakePackedArchive(bomb, archive));
    Bytes claimed = ReadBytes(archive);
    const std::uint32_t huge = 256u << 20; // 256 MiB of source
    for (int i = 0; i < 4; ++i) claimed[1 + 10 + i] = static_cast<std::uint8_t>(huge >> (8 * i));
    ASSERT_TRUE(WriteBytes(archive, claimed));
    for (const char* command : {"show", "extract", "list"}) {
        SCOPED_TRACE(command);
        const fs::path dir = scratch.Path() / "out";
        const QxrRun run = Qxr(std::string(command) + " " + archive + (std::string(command) == "extract" ? " " + dir.string() : ""), scratch);
        EXPECT_EQ(run.status, 65);
        EXPECT_NE(run.err.find("trop grand"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir));
    }
}

// The bytes a terminal takes for commands: C0 controls but tab and line ends,
// DEL, and the C1 controls (U+0080 to U+009F, two bytes in UTF-8).
std::vector<std::string> TerminalControls(const std::string& utf8)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const bool lineEnd = c == '\n' || (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n');
        if ((c < 0x20 && c != '\t' && !lineEnd) || c == 0x7F) found.push_back("byte " + std::to_string(c));
        if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F)
            found.push_back("C1 " + std::to_string(static_cast<unsigned char>(utf8[i + 1])));
    }
    return found;
}

// An archive cannot retitle, clear or ring the support person's terminal.
TEST_F(QxrReport, ShowAndListPassNoControlToTheTerminal)
{
    const std::string hostile = std::string("Titre\x1B]0;owned\x07 OSC\x9D" "2;x\x9C DCS\x90q\x9C CSI\x1B[2J\x1B" "c ") +
                                "bell\x07 back\bspace nul" + std::string(1, '\0') + " del\x7F lone\rcr \x81\x8D\x8F\r\n" +
                                "tab\tend\r\n";
    ASSERT_TRUE(MakePackedArchive(ReportFileBytes(screen, hostile), archive, "C:\\TEMP\\QX\x90\x9D\x1B]0;t\x07\x7F.TMP"));
    const QxrRun show = Qxr("show " + archive, scratch);
    EXPECT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(TerminalControls(show.out), std::vector<std::string>{});
    EXPECT_NE(show.out.find("tab\tend\r\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("Titre?]0;owned? OSC?2;x"), std::string::npos) << show.out;

    const QxrRun list = Qxr("list " + archive, scratch);
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(TerminalControls(list.out), std::vector<std::string>{});
    EXPECT_NE(list.out.find("C:\\TEMP\\QX???]0;t??.TMP"), std::string::npos) << list.out;
}

TEST(PngWriter, DecodersReadEveryPixel)
{
    ScratchDir scratch;
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{300, 200}}) {
        const Bitmap b = Noise(width, height, 24, static_cast<std::uint32_t>(width));
        const bitmap::RgbImage image{width, height, ExpectedRgb(b)};
        const std::string path = scratch.File("image.png");
        const auto png = qx::bitmap::EncodePng(image);
        ASSERT_TRUE(png.has_value());
        ASSERT_TRUE(WriteBytes(path, *png));
        for (const DecodedPixels& d : {DecodeWithPil(path), DecodeWithImageMagick(path)}) {
            ASSERT_TRUE(d.ok) << d.diagnostics;
            EXPECT_EQ(d.width, width);
            EXPECT_EQ(d.height, height);
            EXPECT_TRUE(d.rgb == image.rgb) << width << "x" << height;
        }
    }
}

} // namespace
} // namespace qx::test
