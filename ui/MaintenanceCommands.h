// The Miscellaneous page's maintenance commands.
#pragma once

#include "ui/App.h"

namespace dv {

// Asks for a file and, confirmed, copies it over the game's configuration.
void restoreChosenConfig(App& app);

// Deletes every file the program wrote into the game's data folder.
void removeBenchmarkFiles(App& app);

} // namespace dv
