// Starting a benchmark: the RUN button.
#pragma once

#include "ui/App.h"

namespace dv {

// Checks the choices and the game folder, clears an earlier benchmark's
// files, writes the configs and scripts, warns, asks for a comment, writes
// the setup record, backs up the game's configuration, starts the game and
// ends the program; with "Stay open and watch the benchmark" checked it stays
// open and watches the game instead (ui/WatchCommands.h).
void runBenchmark(App& app);

} // namespace dv
