#pragma once

// Ownership of the window-system objects the desktop layer makes: each is
// released when its owner goes, on every path.

#include <memory>
#include <type_traits>

#include <windows.h>

namespace qx::platform {

// A handle given back with `Release` when its owner goes (unique_ptr calls
// it only for a handle it holds).
template <class Handle, auto Release>
struct Releaser {
    void operator()(Handle handle) const { Release(handle); }
};

template <class Handle, auto Release>
using UniqueOf = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Handle, Release>>;

// A window the system may have destroyed already (with its parent, or on
// the tester's close) is not destroyed twice.
inline void DestroyLiveWindow(HWND window)
{
    if (::IsWindow(window)) ::DestroyWindow(window);
}

using UniqueBitmap = UniqueOf<HBITMAP, &::DeleteObject>;
using UniqueMemoryDc = UniqueOf<HDC, &::DeleteDC>;
using UniqueMenu = UniqueOf<HMENU, &::DestroyMenu>;
using UniqueWindow = UniqueOf<HWND, &DestroyLiveWindow>;

// A window's device context for as long as the object lives.
class WindowDc {
public:
    explicit WindowDc(HWND window) : m_window(window), m_dc(::GetDC(window)) {}
    ~WindowDc()
    {
        if (m_dc != nullptr) ::ReleaseDC(m_window, m_dc);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC Get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// An object selected into a device context until the scope ends.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(::SelectObject(dc, object)) {}
    ~Selection() { ::SelectObject(m_dc, m_previous); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// The clipboard, open for `owner` while the object lives.
class OpenClipboard {
public:
    explicit OpenClipboard(HWND owner) : m_open(::OpenClipboard(owner) != FALSE) {}
    ~OpenClipboard()
    {
        if (m_open) ::CloseClipboard();
    }
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;

    bool IsOpen() const { return m_open; }

private:
    bool m_open;
};

// A movable memory block, locked while the object lives.
class GlobalLock {
public:
    explicit GlobalLock(HGLOBAL memory) : m_memory(memory), m_data(memory != nullptr ? ::GlobalLock(memory) : nullptr) {}
    ~GlobalLock()
    {
        if (m_data != nullptr) ::GlobalUnlock(m_memory);
    }
    GlobalLock(const GlobalLock&) = delete;
    GlobalLock& operator=(const GlobalLock&) = delete;

    const void* Data() const { return m_data; }
    std::size_t Size() const { return m_data != nullptr ? ::GlobalSize(m_memory) : 0; }

private:
    HGLOBAL m_memory;
    void* m_data;
};

} // namespace qx::platform
