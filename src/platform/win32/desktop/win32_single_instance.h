#pragma once

// One watching copy per desktop on Win32: a later copy finds the running
// copy's watcher window by its class and title, "QXBêta" (FindWindowW),
// brings it to the top without moving or sizing it, and ends.

#include "platform/single_instance.h"

namespace qx::platform {

class Win32SingleInstance final : public SingleInstance {
public:
    // The running copy raises nothing itself: the later copy raises its
    // window, so `onRaiseRequested` is not used.
    InstanceClaim Claim(std::function<void()> onRaiseRequested) override;
};

} // namespace qx::platform
