// Every file a benchmark plan puts into the game's data folder before the
// game starts: the configs of its presets, then the run script.
#pragma once

#include <optional>
#include <string>

#include "platform/FileFailure.h"
#include "run/RunPlan.h"
#include "settings/SettingsModel.h"

namespace dv {

// Writes the plan's preset configs (in preset order) and its run script into
// `dataPath`. Stops at the first file that cannot be written and names it.
std::optional<FileFailure> writeBenchmarkFiles(const RunPlan& plan, const SettingsModel& settings,
                                               const std::string& dataPath);

} // namespace dv
