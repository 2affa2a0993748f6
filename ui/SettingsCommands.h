// What the user does with the settings: the nine save slots in "User
// Settings" beside the program, the volume bars, and closing the spreadsheet
// panel from the tab strip.
#pragma once

#include "ui/App.h"

namespace dv {

// Saves the window's choices into the chosen slot (never slot 1, the defaults).
void saveSlot(App& app);
// Sets the window's choices from the chosen slot.
void loadSlot(App& app);
// Shows the chosen slot's description ("Unused" when it cannot be loaded).
void showSlotChoice(App& app);

// Shows a volume bar's value in its box, which stays disabled.
void mirrorSoundVolume(App& app);
void mirrorMusicVolume(App& app);

// Hides the spreadsheet panel (any choice on the main tab strip, or its Back button).
void closeSpreadsheetPanel(App& app);

// Puts line 2 of slot `n`'s file into save_text (empty when the file is
// missing or has fewer than two lines). Used at start-up and after a save.
void showSlotDescription(App& app, int n);

// Fills Save_Select with "Save File #1" ... "Save File #9" and shows the first.
void fillSlotList(App& app);

} // namespace dv
