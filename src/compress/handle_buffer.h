#pragma once

// The block the read and write caches keep for one file handle: allocated
// when the cache attaches, freed when it lets go. A cache serves only that
// handle and only while it holds the block; anything else goes straight to
// the file.

#include <cstdint>
#include <utility>

#include "compress/platform/handle_file.h"
#include "compress/platform/memory_block.h"

namespace qx::compress {

class HandleBuffer {
public:
    // False when `size` bytes cannot be allocated; no block is held then.
    bool Attach(FileHandle handle, std::uint32_t size)
    {
        m_bytes = AllocBlockArray<std::uint8_t>(size);
        if (!m_bytes) return false;
        m_handle = handle;
        return true;
    }

    // Frees the block and forgets the handle; doing it twice does nothing.
    void Detach()
    {
        m_bytes.reset();
        m_handle = kBadHandle;
    }

    bool Serves(FileHandle handle) const { return m_bytes && handle == m_handle; }
    bool HasBlock() const { return static_cast<bool>(m_bytes); }
    FileHandle Handle() const { return m_handle; }
    std::uint8_t* Bytes() const { return m_bytes.get(); }

private:
    FileHandle m_handle = kBadHandle;
    BlockPtr<std::uint8_t[]> m_bytes;
};

} // namespace qx::compress
