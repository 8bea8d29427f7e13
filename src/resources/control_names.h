#pragma once

// Names for screen readers of the controls whose visible text says nothing
// (a button that shows "..."): numbers of string-table texts, kept apart from
// the templates, which hold only what the platform's dialogs show.

namespace qx::res {

// The string-table number that names control `controlId` of dialog
// `dialogId`, or 0 when its own text names it.
int ControlNameString(int dialogId, int controlId);

} // namespace qx::res
