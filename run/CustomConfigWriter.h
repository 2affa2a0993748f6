// The Custom preset's config file "dvl_custom.cfg", composed from the choices
// of the "Custom Config" tab and the sound page.
#pragma once

#include <string>
#include <vector>

#include "settings/SettingsModel.h"

namespace dv {

// The lines of "dvl_custom.cfg", without line ends.
std::vector<std::string> customConfigLines(const SettingsModel& settings);

// Writes "dvl_custom.cfg" into `dataPath` with CR LF line ends. False with
// `error` set when it cannot be written.
bool WriteCustomConfig(const SettingsModel& settings, const std::string& dataPath, std::string* error = nullptr);

} // namespace dv
