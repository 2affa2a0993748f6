// The raw-data files kept in "User Results" beside the reports, and which
// names in that folder are reports.
#pragma once

#include <string>
#include <vector>

namespace dv {

// True for a file name the report list shows: anything but the raw-data
// ".csv" files and ".xlsx" workbooks kept beside the reports (any case).
bool isArchivedReportName(const std::string& name);

// Full paths of the ".csv" files in `resultsFolder` (ending with a
// separator), last listed first like the report list: the newest first. The
// frames files (".frames.csv") are not raw-data files.
std::vector<std::string> archivedRawDataFiles(const std::string& resultsFolder);

// Full paths of the frames files (".frames.csv") in `resultsFolder`, newest first.
std::vector<std::string> archivedFramesFiles(const std::string& resultsFolder);

} // namespace dv
