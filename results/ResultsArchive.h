// The archive of results reports in "User Results" beside the program: which
// reports it holds, a report's text as the window shows it, and adding the
// report of a new benchmark.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dv {

// Full paths of the archived reports in `resultsFolder` (ending with a
// separator), last listed first; the raw data kept beside them is left out.
std::vector<std::string> archivedReports(const std::string& resultsFolder);

// The report file `path` as the window shows it: for each of its lines, CR LF
// and the line, so the text begins with an empty line. Nothing when the file
// cannot be read.
std::optional<std::string> reportText(const std::string& path);

struct ArchiveOutcome {
    bool archived = false;
    std::string path;    // the archive copy; the working copy when archiving failed
    std::string error;   // why archiving failed
};

// After Generate Results: copies the working report (`workingPath`, named
// `reportName`) into `resultsFolder`, creating the folder when it is missing.
ArchiveOutcome archiveReport(const std::string& workingPath, const std::string& resultsFolder,
                             const std::string& reportName);

} // namespace dv
