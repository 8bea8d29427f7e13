#include "platform/posix/posix_program_runner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qx::platform {

namespace {

using Clock = std::chrono::steady_clock;

// Short at first, so that a quick program is seen at once; at most 20 ms
// between looks while a slow one runs.
constexpr std::chrono::milliseconds kFirstPause{1};
constexpr std::chrono::milliseconds kLongestPause{20};

void Pause(std::chrono::milliseconds pause)
{
    const std::timespec delay{0, static_cast<long>(std::chrono::nanoseconds(pause).count())};
    ::nanosleep(&delay, nullptr);
}

RunResult FromStatus(int status)
{
    if (WIFEXITED(status)) return {RunOutcome::Exited, WEXITSTATUS(status)};
    return {RunOutcome::Signalled, -1};
}

// One of posix_spawn's C objects, destroyed on every path.
template <typename Object, auto Init, auto Destroy>
class SpawnObject {
public:
    SpawnObject() { Init(&m_object); }
    ~SpawnObject() { Destroy(&m_object); }
    SpawnObject(const SpawnObject&) = delete;
    SpawnObject& operator=(const SpawnObject&) = delete;

    Object* Get() { return &m_object; }

private:
    Object m_object;
};

using SpawnAttributes = SpawnObject<posix_spawnattr_t, ::posix_spawnattr_init, ::posix_spawnattr_destroy>;
using SpawnActions =
    SpawnObject<posix_spawn_file_actions_t, ::posix_spawn_file_actions_init, ::posix_spawn_file_actions_destroy>;

// The program starts in a process group of its own, with no signal blocked.
void OwnGroupNoMask(posix_spawnattr_t* attr)
{
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigmask(attr, &none);
    ::posix_spawnattr_setpgroup(attr, 0);
    ::posix_spawnattr_setflags(attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
}

// The program gets no terminal of ours: its standard input, output and error
// are /dev/null, so that what it writes never mixes with our own output and
// it never waits on a keyboard.
void QuietStreams(posix_spawn_file_actions_t* actions)
{
    ::posix_spawn_file_actions_addopen(actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
}

bool IsExecutableFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<char*> Pointers(const std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// This program's environment with `name` set to `value`.
std::vector<std::string> EnvironmentWith(std::string_view name, const std::string& value)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        if (!(text.starts_with(name) && text.size() > name.size() && text[name.size()] == '=')) entries.emplace_back(text);
    }
    entries.push_back(std::string(name) + "=" + value);
    return entries;
}

// True once the child has ended (or can no longer be waited for); it stays a
// zombie, so that its process group keeps its number until the group has
// been ended too.
bool HasEnded(::pid_t child)
{
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        if (errno != EINTR) return true;
    }
    return info.si_pid == child;
}

// Ends whatever is left of the child's process group (what it started in
// the background), then collects the child's status: nothing when it cannot
// be waited for.
std::optional<int> EndGroupAndReap(::pid_t child)
{
    ::kill(-child, SIGKILL);
    int status = 0;
    ::pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (ended != child) return std::nullopt;
    return status;
}

RunResult SpawnAndWait(const std::string& program, const std::vector<std::string>& argv, char* const* environment,
                       std::chrono::milliseconds limit)
{
    const std::vector<char*> args = Pointers(argv);
    SpawnAttributes attributes;
    OwnGroupNoMask(attributes.Get());
    SpawnActions streams;
    QuietStreams(streams.Get());
    ::pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), streams.Get(), attributes.Get(), args.data(), environment) != 0)
        return {RunOutcome::NotStarted, -1};

    const Clock::time_point deadline = Clock::now() + limit;
    std::chrono::milliseconds pause = kFirstPause;
    while (!HasEnded(child)) {
        if (Clock::now() >= deadline) {
            EndGroupAndReap(child);
            return {RunOutcome::TimedOut, -1};
        }
        Pause(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
    const std::optional<int> status = EndGroupAndReap(child);
    return status ? FromStatus(*status) : RunResult{RunOutcome::NotStarted, -1};
}

} // namespace

std::optional<std::string> FindWineLoader(const char* wineLoader, const char* path)
{
    if (wineLoader != nullptr && *wineLoader != '\0' && IsExecutableFile(wineLoader)) return std::string(wineLoader);
    std::string_view directories = path != nullptr ? path : "";
    while (!directories.empty()) {
        const auto end = std::min(directories.find(':'), directories.size());
        const std::string_view directory = directories.substr(0, end);
        directories.remove_prefix(std::min(end + 1, directories.size()));
        if (directory.empty()) continue;
        std::string candidate = std::string(directory) + "/wine";
        if (IsExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

RunResult PosixProgramRunner::Run(const std::string& program, const std::vector<std::string>& argv,
                                  std::chrono::milliseconds limit)
{
    return SpawnAndWait(program, argv, environ, limit);
}

RunResult PosixProgramRunner::RunWindowsProgram(const std::string& program, const std::vector<std::string>& argv,
                                                const std::optional<std::string>& winePrefix,
                                                std::chrono::milliseconds limit)
{
    const std::optional<std::string> wine = FindWineLoader(std::getenv("WINELOADER"), std::getenv("PATH"));
    if (!wine) return {RunOutcome::NotStarted, -1};
    std::vector<std::string> wineArgv{*wine, program};
    if (!argv.empty()) wineArgv.insert(wineArgv.end(), argv.begin() + 1, argv.end());
    if (!winePrefix) return SpawnAndWait(*wine, wineArgv, environ, limit);
    const std::vector<std::string> environment = EnvironmentWith("WINEPREFIX", *winePrefix);
    return SpawnAndWait(*wine, wineArgv, Pointers(environment).data(), limit);
}

} // namespace qx::platform
