// The results report: a fixed-width plain-text file with CR LF line ends.
// Its bytes are what the users' archives and their tools rely on, so every
// blank below is deliberate.
#pragma once

#include <string>

#include "profile/GameProfile.h"
#include "results/BenchmarkResults.h"

namespace dv {

// The whole report `reportName` for `results`. A row cut short by a stop is
// the report's last text, without a line end; problems found while reading
// the dumps follow under "PROBLEMS FOUND:" when there are any.
std::string renderResultsReport(const GameProfile& profile, const std::string& reportName,
                                const BenchmarkResults& results);

// Pieces of a result row, exposed for the tests of their alignment rules.
std::string rowLabel(const std::string& width, const std::string& height);
std::string valueCell(const std::string& value);
std::string averageCell(const std::string& average);

} // namespace dv
