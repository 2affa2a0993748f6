/*
 * Builds the quoted cvar lines of config files and turns a volume box's text into a cvar value.
 */
#include "run/ConfigLines.h"

namespace dv {

std::string setaLine(const std::string& cvar, const std::string& value) {
    return "seta " + cvar + " \"" + value + "\"";
}

std::string cvarLine(const std::string& cvar, const std::string& value) { return cvar + " \"" + value + "\""; }

std::string FormatVolume(const std::string& boxText) {
    if (boxText == "10") return "1";
    return "0." + boxText;
}

} // namespace dv
