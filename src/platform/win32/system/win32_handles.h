#pragma once

// Ownership of the kernel objects and libraries the Win32 layer opens: each
// is closed when its owner goes, on every path.

#include <memory>
#include <type_traits>

#include <windows.h>

namespace qx::platform {

struct HandleCloser {
    void operator()(HANDLE handle) const
    {
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
};

// A handle from CreateFileW, OpenProcess, CreateToolhelp32Snapshot...; null
// or INVALID_HANDLE_VALUE both mean none.
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

inline bool IsValid(const UniqueHandle& handle)
{
    return handle && handle.get() != INVALID_HANDLE_VALUE;
}

struct FindCloser {
    void operator()(HANDLE search) const
    {
        if (search != INVALID_HANDLE_VALUE) ::FindClose(search);
    }
};

using UniqueFind = std::unique_ptr<std::remove_pointer_t<HANDLE>, FindCloser>;

// A library loaded at run time, released with FreeLibrary.
class Library {
public:
    explicit Library(const wchar_t* name) : m_module(::LoadLibraryW(name)) {}
    ~Library()
    {
        if (m_module != nullptr) ::FreeLibrary(m_module);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    bool IsLoaded() const { return m_module != nullptr; }

    // The entry point `name` as a function of type F; null when the library
    // is not loaded or has no such entry.
    template <class F>
    F Function(const char* name) const
    {
        if (m_module == nullptr) return nullptr;
        return reinterpret_cast<F>(reinterpret_cast<void (*)()>(::GetProcAddress(m_module, name)));
    }

private:
    HMODULE m_module;
};

} // namespace qx::platform
