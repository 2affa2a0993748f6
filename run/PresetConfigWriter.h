// The config files of the fixed presets Normal, High and Maximum:
// "dvl_lo.cfg", "dvl_hi.cfg", "dvl_max.cfg", 54 lines each.
#pragma once

#include <string>
#include <vector>

#include "run/DetailPreset.h"
#include "settings/SettingsModel.h"

namespace dv {

// The lines of the preset's file (Normal, High or Maximum), without line ends.
std::vector<std::string> presetConfigLines(DetailPresetId preset, const SettingsModel& settings);

// Writes the preset's file into `dataPath` with CR LF line ends. False with
// `error` set when it cannot be written; an earlier file is then left as it was.
bool WritePresetConfig(DetailPresetId preset, const SettingsModel& settings, const std::string& dataPath,
                       std::string* error = nullptr);

} // namespace dv
