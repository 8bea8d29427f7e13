#include "report/email/email_command.h"

#include "platform/posix/posix_files.h"
#include "platform/posix/xdg_mail_composer.h"
#include "platform/qt/common/owner_widget.h"
#include "report/email/host_email_command.h"
#include "report/email/qt/save_archive_dialog.h"

namespace qx::report {

std::unique_ptr<ReportCommand> MakeEmailCommand()
{
    return MakeHostEmailCommand(
        [](platform::OwnerWindow* owner, const std::string& defaultName) {
            return RunSaveArchiveDialog(platform::WidgetOf(owner), defaultName);
        },
        std::make_unique<platform::PosixFiles>(), std::make_unique<platform::XdgMailComposer>());
}

} // namespace qx::report
