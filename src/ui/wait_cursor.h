#pragma once

// The wait cursor over every window of the program. Calls nest: the cursor
// comes back once each BeginWaitCursor has had its EndWaitCursor.

namespace qx::ui {

void BeginWaitCursor();
void EndWaitCursor();

} // namespace qx::ui
