// Watching a benchmark from RUN to its results ("Stay open and watch the
// benchmark"): the progress panel, the watchdog for a game that seems stuck,
// the Stop button, and Generate Results when the game has quit.
#pragma once

#include <memory>

#include "platform/Platform.h"
#include "run/RunPlan.h"
#include "ui/App.h"

namespace dv {

// Minutes without a new console dump before the watch asks, when the box
// holds no number.
inline constexpr int kDefaultStuckMinutes = 5;

// Starts watching `game`, just started on `plan`: shows the panel and ticks
// once a second. The dump list in the data folder gives the steps.
void startWatching(App& app, std::unique_ptr<WatchedProgram> game, const RunPlan& plan);

// One tick: notes the dumps that have appeared, updates the panel, asks when
// the game seems stuck, and generates the results once the game has ended.
void watchTick(App& app);

// The Stop button: ends the game and all it started, then generates the
// results of what was found (which puts the user's configuration back).
void stopWatchedGame(App& app);

} // namespace dv
