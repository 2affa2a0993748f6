// The archive of results reports in "User Results" beside the program.
#pragma once

#include <string>

#include "ui/App.h"

namespace dv {

inline constexpr const char* kArchiveHeader = "Previously Generated Results";

// Rebuilds Combo_Results: the header entry (also its shown text), then the
// full paths of the archived reports, last listed first.
void fillResultsArchive(App& app);

// Shows the report file `path` in ResultsText: for each of its lines, CR LF
// and the line, so the text begins with an empty line. Returns false (and
// leaves ResultsText empty) when the file cannot be read.
bool showReport(App& app, const std::string& path);

struct ArchiveOutcome {
    bool archived = false;
    std::string path;    // the archive copy; the working copy when archiving failed
    std::string error;   // why archiving failed
};

// After Generate Results: copies the working report (`workingPath`, named
// `reportName`) into "User Results", creating the folder when it is missing;
// sets resultsloc, rebuilds the list and shows the report.
ArchiveOutcome archiveReport(App& app, const std::string& workingPath, const std::string& reportName);

} // namespace dv
