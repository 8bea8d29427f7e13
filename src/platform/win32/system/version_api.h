#pragma once

// The "FileVersion" text of a file through the system's VERSION functions
// (GetFileVersionInfoSizeW, GetFileVersionInfoW, VerQueryValueW): the first
// entry of "\VarFileInfo\Translation" names the language and code page of
// "\StringFileInfo\<LLLLCCCC>\FileVersion". The wide functions are used and
// the text converted to Windows-1252 here, so the result does not depend on
// the machine's ANSI code page.

#include "platform/file_versions.h"

#include <optional>
#include <string>

namespace qx::platform {

class VersionApiFileVersions final : public FileVersions {
public:
    std::optional<std::string> FileVersion(const std::string& path) override;
};

// Nothing when the file has no version resource, a resource larger than
// 65520 bytes (the resource's own length, not the larger buffer size that
// GetFileVersionInfoSizeW asks for), no full translation entry, or no such
// text.
std::optional<std::string> QueryFileVersionText(const std::string& path);

} // namespace qx::platform
