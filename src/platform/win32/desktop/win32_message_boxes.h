#pragma once

// The start-up messages as the system's own message boxes (MessageBoxW), with
// no owner window.

#include "platform/message_boxes.h"

#include <string>

namespace qx::platform {

class Win32MessageBoxes final : public MessageBoxes {
public:
    void Show(const std::string& text, const std::optional<std::string>& caption, MessageIcon icon,
              MessageModality modality) override;
};

// The program's name as its own message boxes are captioned: the
// executable's name without folder and extension.
std::wstring ApplicationCaption();

} // namespace qx::platform
