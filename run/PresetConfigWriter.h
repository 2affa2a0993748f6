// The config files of the fixed presets Normal, High and Maximum:
// "dvl_lo.cfg", "dvl_hi.cfg", "dvl_max.cfg", 54 lines each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"
#include "run/DetailPreset.h"
#include "settings/SettingsModel.h"

namespace dv {

// The lines of the preset's file (Normal, High or Maximum), without line ends.
std::vector<std::string> presetConfigLines(DetailPresetId preset, const SettingsModel& settings);

// Writes the preset's file into `dataPath` with CR LF line ends. A file that
// cannot be written is named in the failure; an earlier file is left as it was.
std::optional<FileFailure> writePresetConfig(DetailPresetId preset, const SettingsModel& settings,
                                             const std::string& dataPath);

} // namespace dv
