#include "resources/control_names.h"

#include "resources/dialog_ids.h"
#include "resources/string_ids.h"

namespace qx::res {
namespace {

struct Entry {
    int dialogId;
    int controlId;
    int stringId;
};

constexpr Entry kEntries[] = {
    {kDialogReport, kIdIdentityButton, kNameIdentityButton},
};

} // namespace

int ControlNameString(int dialogId, int controlId)
{
    for (const Entry& entry : kEntries) {
        if (entry.dialogId == dialogId && entry.controlId == controlId) return entry.stringId;
    }
    return 0;
}

} // namespace qx::res
