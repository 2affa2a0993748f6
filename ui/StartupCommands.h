// What happens when the program starts, and the commands that change the game
// folder or the demo list: finding the game, reading its version, listing
// its demos.
#pragma once

#include "ui/App.h"

namespace dv {

// The load sequence: one instance only, the slot list, the game folder (from
// the path file, or found with the user), its version and demos, the results
// archive and the About tab's link names. Ends the program when it cannot go on.
void startUp(App& app);

// Lists every file of the demos folder, whatever its demo version, after a warning.
void overrideDemoVersion(App& app);

// Asks the user for the game's executable again and takes its folder into use.
void relocateGame(App& app);

} // namespace dv
