#include "platform/win32/desktop/win32_clipboard.h"

#include "platform/clipboard_dib.h"

namespace qx::platform {
namespace {

// The clipboard is open for one program at a time; the one that has just put
// an image there may not have closed it yet.
constexpr int kOpenTries = 20;
constexpr DWORD kOpenRetryMs = 25;

template <class Result, class Read>
std::optional<Result> WithClipboardDib(HWND owner, Read read)
{
    for (int attempt = 0; attempt < kOpenTries; ++attempt) {
        const OpenClipboard clipboard(owner);
        if (!clipboard.IsOpen()) {
            ::Sleep(kOpenRetryMs);
            continue;
        }
        if (::IsClipboardFormatAvailable(CF_DIB) == FALSE) return std::nullopt;
        const GlobalLock dib(::GetClipboardData(CF_DIB));
        if (dib.Data() == nullptr) return std::nullopt;
        return read(std::span(static_cast<const std::uint8_t*>(dib.Data()), dib.Size()));
    }
    return std::nullopt;
}

} // namespace

Win32Clipboard::~Win32Clipboard()
{
    StopWatching();
}

std::optional<BitmapInfo> Win32Clipboard::BitmapDescription() const
{
    return WithClipboardDib<BitmapInfo>(m_window.Handle(), DescribeClipboardDib);
}

std::optional<Bitmap> Win32Clipboard::CopyBitmap() const
{
    return WithClipboardDib<Bitmap>(m_window.Handle(), BitmapFromClipboardDib);
}

void Win32Clipboard::Watch(std::function<void()> onChange)
{
    StopWatching();
    m_window.SetClipboardListener(std::move(onChange));
    if (::AddClipboardFormatListener(m_window.Handle()) != FALSE) m_listening = m_window.Handle();
}

void Win32Clipboard::StopWatching()
{
    m_window.SetClipboardListener(nullptr);
    if (m_listening != nullptr) ::RemoveClipboardFormatListener(m_listening);
    m_listening = nullptr;
}

} // namespace qx::platform
