#pragma once

// Writes the output file of a packed archive: decodes an lh5 member or
// copies a stored one, reading the data that follows the header through the
// archive's read cache.

#include <cstdint>
#include <string>

#include "compress/archive_format.h"
#include "compress/read_cache.h"

namespace qx::compress {

enum class MemberOutput {
    Written,
    VolumeFull, // a write failed for want of room (Windows error 39 or 112)
    Failed,     // memory missing, the output cannot be created, a write or
                // read failed, the data ends before the header says or is
                // corrupt, or it holds more or less than the source size
};

// Writes the member's `header.SourceSize()` bytes beside `outputPath` and
// puts them in its place once whole (file_beside.h). On failure nothing is
// left, and an existing `outputPath` stays as it was. Detaches `cache` in
// every case.
MemberOutput ExtractMember(ReadCache& cache, FileHandle archive, const MemberHeader& header,
                           const std::string& outputPath);

} // namespace qx::compress
