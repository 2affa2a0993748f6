// The archive of results reports in "User Results" beside the program.
#pragma once

#include "ui/App.h"

namespace dv {

inline constexpr const char* kArchiveHeader = "Previously Generated Results";

// Rebuilds Combo_Results: the header entry (also its shown text), then the
// full paths of the archived reports, last listed first.
void fillResultsArchive(App& app);

} // namespace dv
