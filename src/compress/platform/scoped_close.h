#pragma once

// Owns a slot or a handle of the file layer and closes it when the scope
// ends, unless closed before; `kNone` owns nothing.

#include <utility>

namespace qx::compress {

template <typename Owned, Owned kNone, bool (*CloseFn)(Owned)>
class ScopedClose {
public:
    explicit ScopedClose(Owned owned = kNone) : m_owned(owned) {}
    ~ScopedClose() { Close(); }
    ScopedClose(const ScopedClose&) = delete;
    ScopedClose& operator=(const ScopedClose&) = delete;

    Owned get() const { return m_owned; }

    // Closes now; false when the close failed. Owning nothing is a success.
    bool Close()
    {
        const Owned owned = std::exchange(m_owned, kNone);
        return owned == kNone || CloseFn(owned);
    }

protected:
    Owned m_owned;
};

} // namespace qx::compress
