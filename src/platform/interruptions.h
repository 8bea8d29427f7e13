#pragma once

// How a command line tool meets the signals that would end it midway.

namespace qx::platform {

// The signals that end a command from outside (Ctrl-C, SIGTERM, a closed
// terminal, SIGQUIT) are held back while an object of this class lives, so
// that what the command made for itself alone (a private folder) is removed
// before the process goes; once the object is gone a held signal ends the
// process as it would have. Objects may nest. On Windows the console's
// Ctrl-C, Ctrl-Break and close events are held alike.
class HeldInterruptions {
public:
    HeldInterruptions();
    ~HeldInterruptions();
    HeldInterruptions(const HeldInterruptions&) = delete;
    HeldInterruptions& operator=(const HeldInterruptions&) = delete;

private:
    unsigned long long m_previous; // the signal mask before, as bits
};

} // namespace qx::platform
