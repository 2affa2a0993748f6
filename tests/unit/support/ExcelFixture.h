// A game data folder laid out as a finished benchmark leaves it, for the
// spreadsheet export's tests: setup record, dump list and console dumps.
#pragma once

#include <string>
#include <vector>

#include "TempDir.h"

namespace dv::test {

// A console dump as the classic engines write it: LF line ends, the mode line
// of the screen size, one result line per value.
inline std::string classicDump(const std::string& width, const std::string& height,
                               const std::vector<std::string>& fps) {
    std::string text = "]\\exec dvl_master.cfg\nMODE: 3, " + width + " x " + height + " fullscreen\n";
    for (const auto& f : fps) text += "1260 frames, 33.2 seconds: " + f + " fps\n";
    return text;
}

struct ExcelData {
    TempDir dir;

    std::string data() const { return dir / "baseq3/"; }

    // Writes dvl_setup.ini; `runs` as the runs line, then the result file
    // name, start time and comment.
    void setup(const std::string& mode, const std::vector<std::string>& presets,
               const std::vector<std::string>& resolutions, const std::string& runs,
               const std::string& demo = "FOUR") const {
        std::string t = mode + "\r\n" + demo + "\r\n" + std::to_string(presets.size()) + "\r\n";
        for (const auto& p : presets) t += p + "\r\n";
        t += std::to_string(resolutions.size()) + "\r\n";
        for (const auto& r : resolutions) t += r + "\r\n";
        t += runs + "\r\ndvl_120602_191502.txt\r\nFriday, December 06, 2002  07:15:02 PM\r\nmy comment\r\n";
        dir.write("baseq3/dvl_setup.ini", t);
    }
    void list(const std::vector<std::string>& names) const {
        std::string t;
        for (const auto& n : names) t += n + "\r\n";
        dir.write("baseq3/dvl_condump_list.ini", t);
    }
    void dump(const std::string& name, const std::string& text) const { dir.write("baseq3/" + name, text); }
};

} // namespace dv::test
