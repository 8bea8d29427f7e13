// Signals that would end a command wait until its private work is removed;
// a closed pipe fails a write instead of ending the tool.
#include "platform/interruptions.h"
#include "platform/tool_console.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_arrived = 0;

void Note(int signal) { g_arrived = signal; }

// The handler of `signal` for the length of a scope.
class NotingHandler {
public:
    explicit NotingHandler(int signal) : m_signal(signal), m_previous(std::signal(signal, Note)) { g_arrived = 0; }
    ~NotingHandler() { std::signal(m_signal, m_previous); }
    NotingHandler(const NotingHandler&) = delete;
    NotingHandler& operator=(const NotingHandler&) = delete;

private:
    int m_signal;
    void (*m_previous)(int);
};

TEST(HeldInterruptions, AnEndingSignalWaitsUntilTheLastHolderGoes)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        const NotingHandler handler(signal);
        {
            const qx::platform::HeldInterruptions outer;
            {
                const qx::platform::HeldInterruptions inner;
                ::raise(signal);
                EXPECT_EQ(g_arrived, 0) << signal;
            }
            EXPECT_EQ(g_arrived, 0) << signal << ": still held by the outer one";
        }
        EXPECT_EQ(g_arrived, signal);
    }
}

TEST(PrepareToolStreams, AWriteToAPipeWithoutReaderFails)
{
    qx::platform::PrepareToolStreams();
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    errno = 0;
    EXPECT_EQ(::write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(ends[1]);
}

} // namespace
