#include "report/email/email_command.h"

#include "platform/win32/mail/mapi_mail_composer.h"
#include "platform/win32/system/win32_files.h"
#include "report/email/host_email_command.h"
#include "report/email/win32/save_archive_dialog.h"

namespace qx::report {

std::unique_ptr<ReportCommand> MakeEmailCommand()
{
    return MakeHostEmailCommand(&RunSaveArchiveDialog, std::make_unique<platform::Win32Files>(),
                                std::make_unique<platform::MapiMailComposer>());
}

} // namespace qx::report
