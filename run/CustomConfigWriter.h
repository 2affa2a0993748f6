// The Custom preset's config file "dvl_custom.cfg", composed from the choices
// of the "Custom Config" tab and the sound page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"
#include "settings/SettingsModel.h"

namespace dv {

// The lines of "dvl_custom.cfg", without line ends.
std::vector<std::string> customConfigLines(const SettingsModel& settings);

// Writes "dvl_custom.cfg" into `dataPath` with CR LF line ends; a failure
// names the file.
std::optional<FileFailure> writeCustomConfig(const SettingsModel& settings, const std::string& dataPath);

} // namespace dv
