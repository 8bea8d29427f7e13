#include "compress/platform/window_notifier.h"

namespace qx::compress {

// A POSIX desktop has no window the library could name: a program that wants
// the message installs a notifier of its own.
WindowNotifier* DefaultWindowNotifier() { return nullptr; }

} // namespace qx::compress
