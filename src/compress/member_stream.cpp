#include "compress/member_stream.h"

#include <algorithm>

#include "compress/archive_format.h"
#include "compress/bit_reader.h"
#include "compress/decode_tables.h"
#include "compress/lh5_decoder.h"
#include "compress/platform/handle_file.h"
#include "compress/platform/memory_block.h"
#include "compress/read_cache.h"

namespace qx::compress {
namespace {

MemberStream Stream(ReadCache& cache, FileHandle archive, const MemberHeader& header, const MemberPieceTaker& take)
{
    const auto buffer = AllocBlockArray<std::uint8_t>(kDictionarySize);
    const auto tables = AllocBlockOf<DecodeTables>();
    if (!buffer || !tables) return MemberStream::NoMemory;
    const bool packed = header.GetMethod() == Method::Lh5;
    BitReader bits(cache, packed ? header.PackedSize() : 0);
    Lh5Decoder decoder(bits, *tables);
    for (std::uint32_t remaining = header.SourceSize(); remaining > 0;) {
        const std::uint32_t n = std::min(remaining, kDictionarySize);
        const bool produced = packed ? decoder.DecodeBytes(n, buffer.get()) && bits.Error() == kErrorNone
                                     : cache.Read(archive, buffer.get(), n) == n;
        if (!produced) return MemberStream::Damaged;
        if (!take(std::span<const std::uint8_t>(buffer.get(), n))) break;
        remaining -= n;
    }
    return MemberStream::Done;
}

} // namespace

MemberStream StreamPackedMember(const char* archivePath, std::uint32_t& sourceSize, const MemberPieceTaker& take)
{
    ScopedHandle archive(OpenHandle(archivePath, HandleAccess::Read));
    if (archive.get() == kBadHandle) return MemberStream::CannotOpen;
    ReadCache cache;
    if (!cache.Attach(archive.get())) return MemberStream::NoMemory;
    std::uint8_t lead = 0;
    cache.Read(archive.get(), &lead, 1);
    MemberStream result = MemberStream::Unreadable;
    if (!cache.Failed()) {
        MemberHeader header;
        cache.Read(archive.get(), header.bytes.data(), static_cast<std::uint32_t>(header.bytes.size()));
        sourceSize = header.SourceSize();
        result = header.GetMethod() == Method::None ? MemberStream::NotPacked
                                                    : Stream(cache, archive.get(), header, take);
    }
    cache.Detach();
    return result;
}

} // namespace qx::compress
