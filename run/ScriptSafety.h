// Values that RUN copies into the game's console scripts must not carry text
// the game would read as more commands: a double quote, a semicolon, a line
// break or any other control character.
#pragma once

#include <string>

#include "run/RunPlan.h"
#include "settings/SettingsModel.h"

namespace dv {

bool safeForScript(const std::string& value);

// The message refusing the first unsafe value RUN would write into a script
// (the demo name; the sound and music volume texts; Brass Time and Hunk Megs
// when Custom is run), or a demo name that Generate Results would mistake for
// the result file's line. Empty when everything can be written.
std::string scriptValueProblem(const RunPlan& plan, const SettingsModel& settings);

// A question for a demo name the game cannot load (one with a blank); empty
// when the name is fine.
std::string demoNameWarning(const RunPlan& plan);

} // namespace dv
