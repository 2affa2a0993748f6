// Recognises the current engines of this game family in the game folder.
#pragma once

#include <string>

#include "ui/App.h"

namespace dv {

// True when the folder holds an executable of the ioquake3 family: a file
// whose name begins with "ioquake3", "openarena" or "iowolf", in any case.
bool hasTxtDumpEngine(const std::string& gameFolder);

// Checks opt_txtdumps when the game folder holds such an engine (those engines
// save console dumps only under names ending in ".txt"). Never clears it.
void applyEngineDefaults(App& app);

} // namespace dv
