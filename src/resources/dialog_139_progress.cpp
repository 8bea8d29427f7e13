#include "resources/dialog_ids.h"
#include "resources/wait_layout.h"

namespace qx::res::detail {
namespace {

constexpr ControlTemplate kControls[] = {
    PleaseWaitLine(6, 6),
    {kIdProgressBar, ControlKind::ProgressBar, "", {1, 32, 184, 9}},
    UnderWayLine("Analyse en cours...", 6, 16),
};

} // namespace

constinit const DialogTemplate kProgressDialog = WaitDialog(kDialogProgress, 42, kControls);

} // namespace qx::res::detail
