#include "compress/platform/window_notifier.h"

namespace qx::compress {
namespace {

WindowNotifier*& Installed()
{
    static WindowNotifier* notifier = DefaultWindowNotifier();
    return notifier;
}

} // namespace

WindowNotifier* SetWindowNotifier(WindowNotifier* notifier)
{
    WindowNotifier* previous = Installed();
    Installed() = notifier;
    return previous;
}

WindowNotifier* CurrentWindowNotifier() { return Installed(); }

} // namespace qx::compress
