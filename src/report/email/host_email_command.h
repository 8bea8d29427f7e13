#pragma once

// The E-mail command over the report dialog's host, written once: the host's
// dialogs and the e-mail notice serve the command's steps (email_archive.h);
// each desktop gives only its save dialog, its files and its mail program.

#include "platform/files.h"
#include "platform/mail_composer.h"
#include "platform/owner_window.h"
#include "report/report_commands.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qx::report {

// The save dialog over the report dialog: the path chosen, or none.
using SaveArchiveDialog =
    std::function<std::optional<std::string>(platform::OwnerWindow* owner, const std::string& defaultName)>;

std::unique_ptr<ReportCommand> MakeHostEmailCommand(SaveArchiveDialog saveDialog,
                                                    std::unique_ptr<platform::Files> files,
                                                    std::unique_ptr<platform::MailComposer> mail);

} // namespace qx::report
