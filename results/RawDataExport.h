// After Generate Results has archived the report: keeps the raw runs in a CSV
// file beside it and finds the rows that ran at another screen size than
// asked for and the rows whose runs varied too much. None of it touches the
// report itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"
#include "platform/FileSystem.h"
#include "results/BenchmarkResults.h"
#include "results/DumpTable.h"
#include "results/SystemInfo.h"
#include "results/TimedRows.h"

namespace dv {

// The timed runs found, row by row, for the raw-data file and the checks.
TimedBenchmark timedBenchmarkOf(const BenchmarkResults& results, const std::string& edition);

struct RawDataOutcome {
    std::string path;                    // the raw-data file written (or not)
    std::optional<FileFailure> failure;  // why it could not be written
    std::vector<std::string> wrongSizes; // the rows measured at another size (see wrongSizeRows)
    std::vector<std::string> noisy;      // the rows whose runs varied too much (see noisyRows)
};

// Writes `resultsFolder` + rawDataFileName(reportName) for `edition` (the
// profile id), with `system` (see benchmarkSystem), and checks each row's
// screen size. A file that cannot be written is returned as a failure; the
// check is made either way.
RawDataOutcome keepRawData(const BenchmarkResults& results, const std::string& edition,
                           const std::string& resultsFolder, const std::string& reportName,
                           const SystemInfo& system = {});

// The system a benchmark ran on: the driver lines of its first dump in
// `dataPath` (the first row's, in report order) and `machine`.
SystemInfo benchmarkSystem(const BenchmarkResults& results, const std::string& dataPath, const MachineInfo& machine);

// The same with the driver lines of the dumps `table` has read, so no dump is
// read again (one refused for its size is looked up in `dataFolder` and read).
SystemInfo benchmarkSystem(const BenchmarkResults& results, const DumpTable& table, const FolderIndex& dataFolder,
                           const MachineInfo& machine);

} // namespace dv
