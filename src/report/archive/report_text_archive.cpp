#include "report/archive/report_text_archive.h"

#include "bitmap/bmp_layout.h"
#include "compress/member_stream.h"
#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/library_path.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qx::report {
namespace {

constexpr std::size_t kBitmapHeadersSize = bitmap::kFileHeaderSize + bitmap::kInfoHeaderSize;

// Collects the text from the pieces of a member of `size` bytes.
class TextCollector {
public:
    explicit TextCollector(const std::uint32_t& size) : m_size(size) {}

    bool Take(std::span<const std::uint8_t> piece)
    {
        if (m_error != ReportError::None) return false;
        if (!m_started && !Start(piece)) return false;
        const std::uint64_t end = m_offset + piece.size();
        if (end > m_bitmapLength) {
            const std::size_t skip = m_offset < m_bitmapLength ? static_cast<std::size_t>(m_bitmapLength - m_offset) : 0;
            m_text.append(piece.begin() + static_cast<std::ptrdiff_t>(skip), piece.end());
        }
        m_offset = end;
        return true;
    }

    // A member that held no piece at all has no bitmap.
    ReportError Finish() const { return m_started ? m_error : ReportError::NoBitmap; }
    std::string& Text() { return m_text; }

private:
    // The first piece holds the bitmap headers (a piece is 8192 bytes unless
    // the whole member is shorter).
    bool Start(std::span<const std::uint8_t> piece)
    {
        if (m_size > kMaxReportFileBytes)
            m_error = ReportError::TooLarge;
        else
            m_error = CheckReportBitmapHeader(piece, m_size, m_bitmapLength);
        m_started = true;
        return m_error == ReportError::None;
    }

    const std::uint32_t& m_size;
    bool m_started = false;
    ReportError m_error = ReportError::None;
    std::size_t m_bitmapLength = 0;
    std::uint64_t m_offset = 0;
    std::string m_text;
};

ReportError FromStream(compress::MemberStream stream)
{
    switch (stream) {
    case compress::MemberStream::Done: return ReportError::None;
    case compress::MemberStream::CannotOpen: return ReportError::ArchiveMissing;
    case compress::MemberStream::Unreadable:
    case compress::MemberStream::NoMemory: return ReportError::ArchiveUnread;
    case compress::MemberStream::NotPacked:
    case compress::MemberStream::Damaged: break;
    }
    return ReportError::ArchiveDamaged;
}

// A plain copy is the report file itself: its headers, then a jump to the text.
ReportTextResult ReadPlainCopy(const std::string& path)
{
    ReportTextResult result;
    const std::unique_ptr<platform::ReadableFile> file = platform::LocalFiles().OpenRead(path);
    const std::optional<platform::FileStatus> status = platform::StatusOf(path);
    if (!file || !status || status->kind != platform::FileKind::Regular) {
        result.error = ReportError::ArchiveMissing;
        return result;
    }
    if (status->size > kMaxReportFileBytes) {
        result.error = ReportError::TooLarge;
        return result;
    }
    std::vector<std::uint8_t> headers(kBitmapHeadersSize);
    headers.resize(file->ReadAt(0, headers));
    std::size_t bitmapLength = 0;
    result.error = CheckReportBitmapHeader(headers, status->size, bitmapLength);
    if (result.error != ReportError::None) return result;
    result.text.resize(static_cast<std::size_t>(status->size - bitmapLength));
    const std::span<std::uint8_t> text(reinterpret_cast<std::uint8_t*>(result.text.data()), result.text.size());
    if (file->ReadAt(bitmapLength, text) != text.size()) {
        result.text.clear();
        result.error = ReportError::ArchiveUnread;
    }
    return result;
}

} // namespace

ReportTextResult ReadReportArchiveText(const std::string& archivePath)
{
    std::uint32_t size = 0;
    TextCollector collector(size);
    const compress::MemberStream stream = compress::StreamPackedMember(
        platform::LibraryPath(archivePath).c_str(), size, [&collector](std::span<const std::uint8_t> piece) { return collector.Take(piece); });
    if (stream == compress::MemberStream::NotPacked) return ReadPlainCopy(archivePath);
    ReportTextResult result;
    result.error = FromStream(stream);
    if (result.error == ReportError::None) result.error = collector.Finish();
    if (result.error == ReportError::None) result.text = std::move(collector.Text());
    return result;
}

} // namespace qx::report
