// Which archived results the comparison offers and how it names them: only
// results of the running edition that hold at least one measured run, newest
// first, each named by when it was run and the comment the user typed at RUN
// (read from the report kept beside its raw-data file).
#pragma once

#include <string>
#include <vector>

namespace dv {

struct ResultChoice {
    std::string path;   // the raw-data file
    std::string label;  // "2002-12-06 19:15 - new driver", or the file name when no date is in it
};

// The raw-data files of `resultsFolder` (ending with a separator) that can be
// compared for `edition` (the profile id), newest first. Files of another
// edition, unreadable files and files without a measured run are left out.
std::vector<ResultChoice> comparableResults(const std::string& resultsFolder, const std::string& edition);

// The name of one raw-data file: the date and time in its name
// ("dvl_120602_191502" is 2002-12-06 19:15) and the comment of the report
// beside it, when there is one.
std::string resultLabel(const std::string& rawDataPath);

// The indices (into `choices`) compared when the view opens: the newest as B,
// the one before it as A; both 0 for a single choice; -1 for none.
struct DefaultPair {
    int a = -1, b = -1;
};
DefaultPair defaultPair(const std::vector<ResultChoice>& choices);

} // namespace dv
