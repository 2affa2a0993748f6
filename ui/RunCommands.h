// Starting a benchmark: the RUN button.
#pragma once

#include "ui/App.h"

namespace dv {

// Checks the choices and the game folder, clears an earlier benchmark's
// files, writes the configs and scripts, warns, asks for a comment, writes
// the setup record, backs up the game's configuration, starts the game and
// ends the program.
void runBenchmark(App& app);

} // namespace dv
