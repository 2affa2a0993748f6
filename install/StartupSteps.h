// Start-up steps that relocation runs again.
#pragma once

#include <string>

#include "ui/App.h"

namespace dv {

// Sets versionText and demoPattern from the pak files; with none recognised it
// says so and ends the program.
void detectGameVersion(App& app);
// Re-fills DemoList for the current demo pattern and selects the first entry.
void fillDemoList(App& app);
// Sets gamePath and the paths derived from it, and shows it.
void setGamePath(App& app, const std::string& gamePath);
// Shows versionText and demoPattern in their boxes.
void showVersion(App& app);
// Takes a game folder into use, as start-up and relocation do: paths,
// version, demo pattern, demo list, engine defaults. False when the program
// has ended (no pak files recognised).
bool useGameFolder(App& app, const std::string& gamePath);
// Reads line 1 of the path file; false when missing or empty.
bool readPathFile(App& app, std::string& gamePath);

} // namespace dv
