#pragma once

// The mail program on Windows through Simple MAPI: MAPISendMailW of
// MAPI32.DLL, loaded when a message is composed, opens the mail program's
// window on the message with the archive attached, for the tester to send.

#include "platform/mail_composer.h"

namespace qx::platform {

class MapiMailComposer final : public MailComposer {
public:
    // False when no MAPI client is installed (no MAPI32.DLL or no
    // MAPISendMailW), when the client refuses the message or cannot log on.
    bool Compose(const MailMessage& message) override;
};

} // namespace qx::platform
