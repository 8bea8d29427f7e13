#pragma once

// Replaces a process-wide implementation in use (the memory source, the file
// calls) while the object lives, and puts the previous one back when it goes;
// tests replace them to make the layer fail.

#include <utility>

namespace qx::compress {

template <typename Implementation>
class ScopedReplace {
public:
    ScopedReplace(Implementation*& inUse, Implementation& replacement)
        : m_inUse(inUse), m_previous(std::exchange(inUse, &replacement))
    {
    }
    ~ScopedReplace() { m_inUse = m_previous; }
    ScopedReplace(const ScopedReplace&) = delete;
    ScopedReplace& operator=(const ScopedReplace&) = delete;

private:
    Implementation*& m_inUse;
    Implementation* m_previous;
};

} // namespace qx::compress
