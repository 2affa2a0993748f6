// Finding the game folder: registry, confirmation, locate dialog, path file.
#pragma once

#include <string>

#include "ui/App.h"

namespace dv {

// Runs when the path file is missing at start-up. Returns true with the path
// file written, false when the program has ended. `trapped` tells whether the
// locate dialog was shown (from then on a failure deletes the path file).
bool startupDiscovery(App& app, bool& trapped);

// The error trap: deletes the path file when it exists, ends the program.
void discoveryTrap(App& app);

// The text of the folder confirmation question.
std::string confirmationText(const App& app, const std::string& folder, bool atStartup);

// Writes folder + separator as the path file's only line.
bool storeGameFolder(App& app, const std::string& folder);

} // namespace dv
