#include "resources/dialog_ids.h"
#include "resources/wait_layout.h"

namespace qx::res::detail {
namespace {

constexpr ControlTemplate kControls[] = {
    UnderWayLine("Traitement en cours...", 7, 19),
    PleaseWaitLine(7, 7),
};

} // namespace

constinit const DialogTemplate kBusyDialog = WaitDialog(kDialogBusy, 34, kControls);

} // namespace qx::res::detail
