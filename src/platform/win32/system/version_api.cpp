#include "platform/win32/system/version_api.h"

#include "platform/win32/system/wide_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <vector>

#include <windows.h>

namespace qx::platform {

namespace {

constexpr DWORD kLargestResource = 0xFFF0;

// The resource's own length: the first field of its VS_VERSIONINFO block.
// GetFileVersionInfoSizeW answers more than that (room for a converted
// copy), so the limit is checked here.
DWORD ResourceLength(const std::vector<std::uint8_t>& block)
{
    if (block.size() < sizeof(WORD)) return 0;
    WORD length = 0;
    std::memcpy(&length, block.data(), sizeof(length));
    return length;
}

} // namespace

std::optional<std::string> QueryFileVersionText(const std::string& path)
{
    const std::wstring file = WideFromUtf8(path);
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &handle);
    if (size == 0) return std::nullopt;
    std::vector<std::uint8_t> block(size);
    if (!::GetFileVersionInfoW(file.c_str(), handle, size, block.data())) return std::nullopt;
    const DWORD length = ResourceLength(block);
    if (length == 0 || length > kLargestResource) return std::nullopt;

    void* translations = nullptr;
    UINT translationsLength = 0;
    if (!::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &translations, &translationsLength) ||
        translations == nullptr || translationsLength < sizeof(DWORD))
        return std::nullopt;
    WORD first[2];
    std::memcpy(first, translations, sizeof(first));

    wchar_t key[64];
    std::swprintf(key, std::size(key), L"\\StringFileInfo\\%04X%04X\\FileVersion", first[0], first[1]);
    void* value = nullptr;
    UINT valueLength = 0;
    if (!::VerQueryValueW(block.data(), key, &value, &valueLength) || value == nullptr) return std::nullopt;
    const auto* text = static_cast<const wchar_t*>(value);
    return Cp1252FromWide({text, ::wcsnlen(text, valueLength)});
}

std::optional<std::string> VersionApiFileVersions::FileVersion(const std::string& path)
{
    return QueryFileVersionText(path);
}

} // namespace qx::platform
