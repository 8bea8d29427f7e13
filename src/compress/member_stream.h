#pragma once

// The member of a packed archive handed over in order, piece by piece, to a
// reader that needs only part of it: nothing is written anywhere, and the
// reader stops the decoding as soon as it has what it wants. An internal
// entry for the support tools; the library exports nothing more for it.

#include <cstdint>
#include <functional>
#include <span>

namespace qx::compress {

enum class MemberStream {
    Done,        // every byte handed over, or the reader stopped
    CannotOpen,  // the archive cannot be opened
    Unreadable,  // its first byte cannot be read
    NotPacked,   // no method in the header: a plain copy (or no archive)
    Damaged,     // the packed data is cut short or corrupt
    NoMemory,
};

// Takes the next piece of the member (at most 8192 bytes); false to stop.
using MemberPieceTaker = std::function<bool(std::span<const std::uint8_t>)>;

// Opens `archivePath` and, when its header names a method, hands the
// member's source-size bytes to `take`. `sourceSize` receives the header's
// source size before the first piece.
MemberStream StreamPackedMember(const char* archivePath, std::uint32_t& sourceSize, const MemberPieceTaker& take);

} // namespace qx::compress
