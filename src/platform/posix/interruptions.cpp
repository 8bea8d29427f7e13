#include "platform/interruptions.h"

#include <csignal>

namespace qx::platform {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

unsigned long long ToBits(const sigset_t& set)
{
    unsigned long long bits = 0;
    for (const int signal : kEndingSignals)
        if (sigismember(&set, signal) == 1) bits |= 1ull << signal;
    return bits;
}

} // namespace

HeldInterruptions::HeldInterruptions()
{
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kEndingSignals) sigaddset(&held, signal);
    sigset_t before;
    sigemptyset(&before);
    pthread_sigmask(SIG_BLOCK, &held, &before);
    m_previous = ToBits(before);
}

HeldInterruptions::~HeldInterruptions()
{
    // Only those this object held are let go; a held signal arrives now.
    sigset_t released;
    sigemptyset(&released);
    for (const int signal : kEndingSignals)
        if (!(m_previous & (1ull << signal))) sigaddset(&released, signal);
    pthread_sigmask(SIG_UNBLOCK, &released, nullptr);
}

} // namespace qx::platform
