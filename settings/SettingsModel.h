// The benchmark choices of the window, read at one moment into plain values by
// control name. RUN, the save slots and the spreadsheet export work on this.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "settings/Choices.h"

namespace dv {

struct SettingsModel {
    // Check boxes and option buttons (0/1) and sliders, by control name.
    std::map<std::string, int> values;
    // Text boxes: BrassTime, opt_hunkmegs, Sound, Music.
    std::map<std::string, std::string> texts;
    // DemoList entries and the selected position (-1 when none).
    std::vector<std::string> demos;
    int demoIndex = -1;

    // True when the check box or option `name` is checked/selected.
    bool on(const std::string& name) const;
    int value(const std::string& name) const;
    std::string text(const std::string& name) const;
    // The selected demo's text, empty when nothing is selected.
    std::string demo() const;

    // The start values of the window (see choices()).
    static SettingsModel defaults();
};

} // namespace dv
