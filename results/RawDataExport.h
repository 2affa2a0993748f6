// After Generate Results has archived the report: keeps the raw runs in a CSV
// file beside it and finds the rows that ran at another screen size than
// asked for. Neither touches the report itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"
#include "results/BenchmarkResults.h"
#include "results/TimedRows.h"

namespace dv {

// The timed runs found, row by row, for the raw-data file and the checks.
TimedBenchmark timedBenchmarkOf(const BenchmarkResults& results, const std::string& edition);

struct RawDataOutcome {
    std::string path;                    // the raw-data file written (or not)
    std::optional<FileFailure> failure;  // why it could not be written
    std::vector<std::string> wrongSizes; // the rows measured at another size (see wrongSizeRows)
};

// Writes `resultsFolder` + rawDataFileName(reportName) for `edition` (the
// profile id) and checks each row's screen size. A file that cannot be
// written is returned as a failure; the check is made either way.
RawDataOutcome keepRawData(const BenchmarkResults& results, const std::string& edition,
                           const std::string& resultsFolder, const std::string& reportName);

} // namespace dv
