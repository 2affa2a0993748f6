// The setup record "dvl_setup.ini" that RUN leaves in the data folder: what
// was benchmarked, under which report name, when, with which comment.
#pragma once

#include <string>
#include <vector>

#include "run/GeneratedFiles.h"

namespace dv {

struct SetupRecord {
    bool grouped = false;                  // line 1 is exactly "con3"
    std::string demo;                      // line 2
    std::vector<std::string> presets;      // "Normal", "High", "Maximum", "Custom", as written
    std::vector<std::string> resolutions;  // "640x480", ..., as written
    std::string runsText;                  // the runs line as written
    int runs = 0;                          // the runs line as a whole number (0 when it is none)
    std::string resultFile;                // "dvl_120602_191502.txt", without folder
    std::string startTime;
    std::string comment;
};

// Reads the record's lines. Returns false with a short reason in `error`
// when the record cannot be used: a count that is no whole number, lines
// missing before the result file name, no line beginning with "dvl", or a
// result file name that is no plain file name.
bool parseSetupRecord(const std::vector<std::string>& lines, SetupRecord& out, std::string& error);

// Reads and parses `path`; a file that cannot be read is an error too.
bool readSetupRecord(const std::string& path, SetupRecord& out, std::string& error);

// The runs line as a number the way the record is read: leading blanks
// removed, the leading decimal number taken and rounded to a whole number
// (halves to even). -1 when the text holds no number.
int wholeNumberOf(const std::string& text);

} // namespace dv
