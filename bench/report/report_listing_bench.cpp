// qxr list of a folder of report archives of 1920×1080 screenshots, beside
// qxr show of each archive (what support staff did before): both as the
// tool runs, and the two readers in-process (the text read alone, and the
// whole report unpacked into a work directory and decoded). Prints the time
// ratios and the reports per second; the fastest iteration counts.
//
// QX_BENCH_REPORTS sets the number of archives (1000 by default); they are
// copies of one archive, since making each anew would measure the packer.
#include "platform/posix/posix_files.h"
#include "report/archive/report_archive_reader.h"
#include "report/archive/report_archive_writer.h"
#include "report/archive/report_text_archive.h"
#include "support/bitmap_fixtures.h"
#include "support/report_record_builder.h"
#include "support/scratch_dir.h"
#include "timing/fastest_time.h"

#include <qxcompress.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qx::bench::FastestTime;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

int ReportCount()
{
    const char* count = std::getenv("QX_BENCH_REPORTS");
    return count && std::atoi(count) > 0 ? std::atoi(count) : 1000;
}

// The folder of archives, made once for every benchmark.
struct Folder {
    qx::test::ScratchDir dir;
    std::string path = dir.File("recus");
    std::vector<std::string> archives;
    std::uintmax_t archiveBytes = 0;
    bool made = false;

    Folder()
    {
        const qx::Bitmap screen = qx::test::ScreenshotLike(kWidth, kHeight, 32, 1080);
        const CReportRecord record = qx::test::ReportRecordBuilder()
                                         .Name("Jean Dupont")
                                         .Serial("DUPONT")
                                         .Description("Plantage au lancement\r\nd'un projet.")
                                         .Answers(0, 1)
                                         .Modules32("QXRUN32.EXE 5.50.0.12 (1)\r\n")
                                         .Build();
        qx::platform::PosixFiles files;
        const std::string report = dir.File("QX0001.TMP");
        const std::string first = dir.File("first.qxr");
        fs::create_directory(path);
        if (qx::report::WriteReportFile(files, screen, record, report) != qx::report::ReportFileWrite::Written ||
            nfCompacte(0, report.c_str(), first.c_str()) != QXCOMPRESS_COMPACT_WRITTEN)
            return;
        archiveBytes = fs::file_size(first);
        for (int n = 0; n < ReportCount(); ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "/DUP%05d.QXR", n);
            archives.push_back(path + name);
            fs::copy_file(first, archives.back());
        }
        made = true;
    }
};

Folder& TheFolder()
{
    static Folder folder;
    return folder;
}

FastestTime g_list;
FastestTime g_show;
FastestTime g_textReader;
FastestTime g_wholeReader;

std::string Tool() { return QX_QXR_PATH; }

template <class Body>
void Run(benchmark::State& state, FastestTime& time, Body&& body)
{
    if (!TheFolder().made) {
        state.SkipWithError("the archives could not be made");
        return;
    }
    for (auto _ : state) {
        if (!time.Measure(body)) {
            state.SkipWithError("a report could not be read");
            return;
        }
    }
    state.counters["reports/s"] = static_cast<double>(TheFolder().archives.size()) / time.Wall();
}

void BM_QxrListFolder(benchmark::State& state)
{
    Run(state, g_list, [] {
        return std::system(("'" + Tool() + "' list --format=csv '" + TheFolder().path + "' >/dev/null").c_str()) == 0;
    });
}

void BM_QxrShowEach(benchmark::State& state)
{
    Run(state, g_show, [] {
        const std::string loop = "for f in '" + TheFolder().path + "'/*.QXR; do '" + Tool() +
                                 "' show \"$f\" >/dev/null || exit 1; done";
        return std::system(loop.c_str()) == 0;
    });
}

void BM_TextReader(benchmark::State& state)
{
    Run(state, g_textReader, [] {
        for (const std::string& archive : TheFolder().archives)
            if (qx::report::ReadReportArchiveText(archive).error != qx::report::ReportError::None) return false;
        return true;
    });
}

void BM_WholeReader(benchmark::State& state)
{
    Run(state, g_wholeReader, [] {
        const std::string work = TheFolder().dir.Path().string();
        for (const std::string& archive : TheFolder().archives)
            if (qx::report::ReadReportArchive(archive, work).error != qx::report::ReportError::None) return false;
        return true;
    });
}

BENCHMARK(BM_QxrListFolder)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_QxrShowEach)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_TextReader)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_WholeReader)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double reports = static_cast<double>(TheFolder().archives.size());
    if (g_list.Wall() < 1e30 && g_show.Wall() < 1e30) {
        std::printf("\n%.0f report archives of a %dx%d screenshot, %ju bytes each; fastest run, wall clock\n",
                    reports, kWidth, kHeight, TheFolder().archiveBytes);
        std::printf("  qxr list --format=csv of the folder: %.3f s, %.0f reports/s\n", g_list.Wall(),
                    reports / g_list.Wall());
        std::printf("  qxr show of each archive:            %.3f s, %.0f reports/s\n", g_show.Wall(),
                    reports / g_show.Wall());
        std::printf("  ratio show / list: %.2f\n", g_show.Wall() / g_list.Wall());
    }
    if (g_textReader.Wall() < 1e30 && g_wholeReader.Wall() < 1e30) {
        std::printf("  in-process, text alone: %.3f s (%.0f reports/s); whole report: %.3f s (%.0f reports/s); "
                    "ratio %.2f\n",
                    g_textReader.Wall(), reports / g_textReader.Wall(), g_wholeReader.Wall(),
                    reports / g_wholeReader.Wall(), g_wholeReader.Wall() / g_textReader.Wall());
    }
    return 0;
}
