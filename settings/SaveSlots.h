// The nine settings save slots in "User Settings" beside the program.
#pragma once

#include "ui/App.h"

namespace dv {

// Puts line 2 of slot `n`'s file into save_text (empty when the file is
// missing or has fewer than two lines). Used at start-up and after a save.
void showSlotDescription(App& app, int n);

// Fills Save_Select with "Save File #1" ... "Save File #9" and shows the first.
void fillSlotList(App& app);

} // namespace dv
