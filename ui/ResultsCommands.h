// What the Compile Results tab does: Generate Results, the archive of earlier
// reports (show one, open it or the newest in the text viewer) and the
// comparison of two benchmarks.
#pragma once

#include "ui/App.h"

namespace dv {

// The first entry of the report list, also its shown text when nothing is chosen.
inline constexpr const char* kArchiveHeader = "Previously Generated Results";

// Reads what the game left after a benchmark, writes the results report,
// archives and shows it, keeps the raw data, puts the user's game
// configuration back and removes the benchmark's files.
void generateResults(App& app);

// Shows the report chosen in Combo_Results in ResultsText.
void showArchivedReport(App& app);
// Opens the report chosen in Combo_Results in the text viewer.
void openArchivedReport(App& app);
// Opens the report of the last Generate Results (resultsloc) in the text viewer.
void openNewReport(App& app);
// Opens the comparison view over the raw data of the archived reports.
void openComparison(App& app);

// Rebuilds Combo_Results: the header entry (also its shown text), then the
// archived reports, the newest first.
void fillResultsArchive(App& app);

} // namespace dv
