#include "run/ScriptSafety.h"

namespace dv {

namespace {

bool control(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// The value as a message can show it: control characters as "?".
std::string shown(const std::string& value) {
    std::string out;
    for (char c : value) out += control(c) ? '?' : c;
    return out;
}

std::string refusal(const std::string& what, const std::string& value, const std::string& fix) {
    return "ERROR:  The " + what + " \"" + shown(value) +
           "\" cannot be written into the game's scripts: it holds a double quote, a semicolon or a "
           "control character, which the game would run as console commands.\r\n\r\n" +
           fix;
}

} // namespace

bool safeForScript(const std::string& value) {
    for (char c : value)
        if (c == '"' || c == ';' || control(c)) return false;
    return true;
}

std::string scriptValueProblem(const RunPlan& plan, const SettingsModel& s) {
    if (!safeForScript(plan.demo))
        return refusal("demo name", plan.demo, "Rename the demo file (blanks are allowed) and start again.");
    // The setup record's result line is the first one that begins with "dvl";
    // a demo name in line 2 must not look like it.
    if (plan.demo.rfind("dvl", 0) == 0)
        return "ERROR:  The demo name \"" + shown(plan.demo) +
               "\" cannot be used: names beginning with \"dvl\" are taken by Druvalo's own files, and the "
               "results of the benchmark could not be read back.\r\n\r\nRename the demo file and start again.";
    // The volume boxes go into every preset file. The bars keep them to digits,
    // but a loaded save file puts its own text into them unchanged.
    if (!safeForScript(s.text("Sound")))
        return refusal("sound effects volume", s.text("Sound"),
                       "Move the Sound Effects volume bar on the \"Sound / Music\" page of the Advanced tab to "
                       "set it again.");
    if (!safeForScript(s.text("Music")))
        return refusal("music volume", s.text("Music"),
                       "Move the Music volume bar on the \"Sound / Music\" page of the Advanced tab to set it "
                       "again.");
    bool custom = false;
    for (auto id : plan.presets) custom = custom || id == DetailPresetId::Custom;
    if (custom) {
        if (!safeForScript(s.text("BrassTime")))
            return refusal("Brass Time value", s.text("BrassTime"),
                           "Enter digits only under \"Brass Time\" on the Custom Config tab.");
        if (!safeForScript(s.text("opt_hunkmegs")))
            return refusal("Hunk Megs value", s.text("opt_hunkmegs"),
                           "Enter digits only under \"Hunk Megs\" on the Custom Config tab.");
    }
    return {};
}

std::string demoNameWarning(const RunPlan& plan) {
    const std::string& demo = plan.demo;
    if (demo.find(' ') == std::string::npos) return {};
    return "WARNING:  The demo name \"" + shown(demo) + "\" holds a blank. The game's demo command takes "
           "one name without blanks, so the game will play nothing and the benchmark will have no results."
           "\r\n\r\nRename the demo file without blanks to benchmark it.\r\n\r\nStart the benchmark anyway?";
}

} // namespace dv
