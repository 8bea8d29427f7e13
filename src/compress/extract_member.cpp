#include "compress/extract_member.h"

#include <algorithm>

#include "compress/bit_reader.h"
#include "compress/decode_tables.h"
#include "compress/lh5_decoder.h"
#include "compress/output_cache.h"
#include "compress/platform/file_beside.h"
#include "compress/platform/last_error.h"
#include "compress/platform/memory_block.h"

namespace qx::compress {
namespace {

// The error a failed write left, never 0: a write that failed without
// saying why still failed.
ErrorCode WriteError()
{
    return LastFileError() != kErrorNone ? LastFileError() : kErrorWriteFault;
}

// Produces the member's bytes piece by piece into the 8192-byte buffer,
// never from beyond the packed data: a header that claims more output than
// the data holds, or less than it does, makes the archive damaged.
class MemberSource {
public:
    MemberSource(ReadCache& cache, FileHandle archive, const MemberHeader& header, DecodeTables& tables)
        : m_cache(cache), m_archive(archive), m_method(header.GetMethod()), m_storedLeft(header.PackedSize()),
          m_bits(cache, PackedBits(header)), m_decoder(m_bits, tables)
    {
    }

    // kErrorNone, or why the piece could not be produced.
    ErrorCode Produce(std::uint32_t n, std::uint8_t* buffer)
    {
        if (m_method == Method::Lh0) {
            if (n > m_storedLeft) return kErrorInvalidData;
            m_storedLeft -= n;
            if (m_cache.Read(m_archive, buffer, n) == n) return kErrorNone;
            return m_cache.Failed() ? m_cache.Error() : kErrorHandleEof;
        }
        const bool decoded = m_decoder.DecodeBytes(n, buffer);
        // Data cut short is reported as such even where it made the
        // stream look corrupt.
        if (m_bits.Error() != kErrorNone) return m_bits.Error();
        return decoded && !m_bits.Overrun() ? kErrorNone : kErrorInvalidData;
    }

    // After the last piece: kErrorNone when the data was there and used up.
    ErrorCode Finish() const
    {
        if (m_method == Method::Lh5 && m_bits.Error() != kErrorNone) return m_bits.Error();
        const bool usedUp = m_method == Method::Lh0 ? m_storedLeft == 0 : m_bits.BytesLeft() == 0;
        return usedUp ? kErrorNone : kErrorInvalidData;
    }

private:
    // A stored member has no bit stream; its reader is given nothing to read.
    static std::uint32_t PackedBits(const MemberHeader& header)
    {
        return header.GetMethod() == Method::Lh5 ? header.PackedSize() : 0;
    }

    ReadCache& m_cache;
    FileHandle m_archive;
    Method m_method;
    std::uint32_t m_storedLeft;
    BitReader m_bits;
    Lh5Decoder m_decoder;
};

ErrorCode WriteOutput(ReadCache& cache, FileHandle archive, const MemberHeader& header, FileHandle output,
                         OutputCache& outputCache, std::uint8_t* buffer, DecodeTables& tables)
{
    MemberSource source(cache, archive, header, tables);
    std::uint32_t remaining = header.SourceSize();
    ErrorCode result = kErrorNone;
    while (remaining > 0 && result == kErrorNone) {
        const std::uint32_t n = std::min(remaining, kDictionarySize);
        result = source.Produce(n, buffer);
        if (result == kErrorNone && !outputCache.Write(output, buffer, n)) result = WriteError();
        remaining -= n;
    }
    if (result == kErrorNone) result = source.Finish();
    if (!outputCache.Flush() && result == kErrorNone) result = WriteError();
    return result;
}

MemberOutput OutputOf(ErrorCode error)
{
    if (error == kErrorNone) return MemberOutput::Written;
    return IsDiskFull(error) ? MemberOutput::VolumeFull : MemberOutput::Failed;
}

} // namespace

MemberOutput ExtractMember(ReadCache& cache, FileHandle archive, const MemberHeader& header,
                           const std::string& outputPath)
{
    const auto buffer = AllocBlockArray<std::uint8_t>(kDictionarySize);
    const auto tables = AllocBlockOf<DecodeTables>();
    OutputCache outputCache;
    MemberOutput result = MemberOutput::Failed;
    if (buffer && tables) {
        BesideFile created(outputPath.c_str());
        if (created.get() != kBadHandle && outputCache.Attach(created.get())) {
            ErrorCode error = WriteOutput(cache, archive, header, created.get(), outputCache, buffer.get(), *tables);
            if (error == kErrorNone && !created.PutInPlace()) error = WriteError();
            result = OutputOf(error);
        }
    }
    cache.Detach();
    return result;
}

} // namespace qx::compress
