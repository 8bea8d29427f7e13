// qxr as a user runs it, beside gzip run the same way: each command is a
// new process, started in pairs with its peer (the order alternating from
// pair to pair, so that neither always finds the caches warm from the other),
// on a 1920×1080 24-bit screenshot bitmap file. Prints the medians of the
// children's whole-process CPU time (user + system, from the kernel's
// account) and of the wall clock, the ratios to the peer, and the targets.
//
// Usage: spawned_bench [QXR] [--pairs N]   (QXR: the qxr to measure; by
// default the one built beside this benchmark)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "spawned/child_run.h"
#include "support/archive_fixtures.h"
#include "support/scratch_dir.h"

namespace {

using qx::bench::ChildCost;
using qx::bench::RunChild;

struct Command {
    std::vector<std::string> argv;
    std::string stdoutPath;
};

struct Pair {
    const char* ours;
    const char* peer;
    Command oursCommand;
    Command peerCommand;
    double cpuTarget; // ours / peer, at most
};

struct Medians {
    double cpu = 0;
    double wall = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class Samples {
public:
    void Add(const ChildCost& cost)
    {
        m_cpu.push_back(cost.cpuSeconds);
        m_wall.push_back(cost.wallSeconds);
    }
    Medians Get() const { return {Median(m_cpu), Median(m_wall)}; }

private:
    std::vector<double> m_cpu;
    std::vector<double> m_wall;
};

bool Run(const Command& command, Samples* samples)
{
    const ChildCost cost = RunChild(command.argv, command.stdoutPath);
    if (!cost.ok) {
        std::fprintf(stderr, "failed: %s\n", command.argv[0].c_str());
        return false;
    }
    if (samples != nullptr) samples->Add(cost);
    return true;
}

std::string CpuModel()
{
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find(": ");
        if (line.rfind("model name", 0) == 0 && colon != std::string::npos) return line.substr(colon + 2);
    }
    return "unknown processor";
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

} // namespace

int main(int argc, char** argv)
{
    std::string qxr = QX_BUILT_QXR;
    int pairs = 9;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--pairs" && i + 1 < argc)
            pairs = std::max(1, std::atoi(argv[++i]));
        else
            qxr = arg;
    }

    const qx::test::ScratchDir dir;
    const std::string bitmap = dir.File("screenshot.bmp");
    const std::vector<std::uint8_t> bytes = qx::test::ScreenshotBmp(1920, 1080, 2026);
    std::ofstream(bitmap, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const std::string archive = dir.File("screenshot.qxr");
    const std::string gzipped = dir.File("screenshot.bmp.gz");
    const std::string discard = dir.File("stdout");
    if (!Run({{qxr, "pack", bitmap, archive}, discard}, nullptr) ||
        !Run({{"gzip", "-6", "-c", bitmap}, gzipped}, nullptr))
        return 1;

    const Pair table[] = {
        {"qxr --version", "gzip --version", {{qxr, "--version"}, discard}, {{"gzip", "--version"}, discard}, 3.0},
        {"qxr size", "gzip --version", {{qxr, "size", archive}, discard}, {{"gzip", "--version"}, discard}, 3.0},
        {"qxr pack", "gzip -6 -c", {{qxr, "pack", bitmap, dir.File("packed.qxr")}, discard},
         {{"gzip", "-6", "-c", bitmap}, dir.File("packed.gz")}, 1.0},
        {"qxr unpack", "gzip -d -c", {{qxr, "unpack", archive, dir.File("unpacked.bmp")}, discard},
         {{"gzip", "-d", "-c", gzipped}, dir.File("gunzipped.bmp")}, 0.3},
    };

    std::printf("Spawned processes on a %zu-byte 1920x1080 24-bit screenshot bitmap; medians of %d alternating "
                "pairs\n",
                bytes.size(), pairs);
    std::printf("machine: %s, %u cores, load average before: %s\n", CpuModel().c_str(),
                std::thread::hardware_concurrency(), LoadAverage().c_str());
    std::printf("%-14s %9s %9s   %-15s %9s %9s   %9s %9s  %s\n", "command", "CPU ms", "wall ms", "peer", "CPU ms",
                "wall ms", "CPU ratio", "wall ratio", "target (CPU ratio)");
    bool allMet = true;
    for (const Pair& pair : table) {
        // One run of each first, so that both find the files in the page cache.
        if (!Run(pair.oursCommand, nullptr) || !Run(pair.peerCommand, nullptr)) return 1;
        Samples ours, peer;
        for (int i = 0; i < pairs; ++i) {
            const bool oursFirst = i % 2 == 0;
            if (!Run(oursFirst ? pair.oursCommand : pair.peerCommand, oursFirst ? &ours : &peer) ||
                !Run(oursFirst ? pair.peerCommand : pair.oursCommand, oursFirst ? &peer : &ours))
                return 1;
        }
        const Medians a = ours.Get(), b = peer.Get();
        const double cpuRatio = a.cpu / std::max(b.cpu, 1e-6);
        const bool met = cpuRatio <= pair.cpuTarget;
        allMet = allMet && met;
        std::printf("%-14s %9.1f %9.1f   %-15s %9.1f %9.1f   %9.2f %9.2f  at most %.2f: %s\n", pair.ours, a.cpu * 1e3,
                    a.wall * 1e3, pair.peer, b.cpu * 1e3, b.wall * 1e3, cpuRatio, a.wall / std::max(b.wall, 1e-6),
                    pair.cpuTarget, met ? "met" : "NOT met");
    }
    std::printf("load average after: %s\n", LoadAverage().c_str());
    std::printf("%s\n", allMet ? "every target met" : "some target not met");
    return 0;
}
