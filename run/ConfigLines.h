// The line forms of the preset and custom config files, and the volume rule.
#pragma once

#include <string>

namespace dv {

// seta NAME "VALUE"
std::string setaLine(const std::string& cvar, const std::string& value);
// NAME "VALUE"
std::string cvarLine(const std::string& cvar, const std::string& value);

// A volume box's text (0 to 10) as a cvar value: "10" -> "1", otherwise "0."
// followed by the text ("7" -> "0.7", "0" -> "0.0").
std::string FormatVolume(const std::string& boxText);

} // namespace dv
