#include "results/RawDataExport.h"

#include "platform/FileSystem.h"
#include "results/RawDataCsv.h"
#include "results/ResolutionCheck.h"
#include "run/DetailPreset.h"

namespace dv {

TimedBenchmark timedBenchmarkOf(const BenchmarkResults& results, const std::string& edition) {
    TimedBenchmark bench;
    bench.edition = edition;
    const auto& presets = detailPresets();
    for (const auto& p : results.presets) {
        if (p.preset < 0 || p.preset >= static_cast<int>(presets.size())) continue;
        for (const auto& r : p.rows) {
            TimedRow row;
            row.preset = presets[static_cast<std::size_t>(p.preset)].setupName;
            row.resolution = r.requested;
            row.hasMode = r.hasMode;
            row.width = r.width;
            row.height = r.height;
            for (const auto& run : r.runs)
                if (run.hasValue) row.runs.push_back(run.result);
            bench.rows.push_back(std::move(row));
        }
    }
    return bench;
}

RawDataOutcome keepRawData(const BenchmarkResults& results, const std::string& edition,
                           const std::string& resultsFolder, const std::string& reportName) {
    TimedBenchmark bench = timedBenchmarkOf(results, edition);
    RawDataOutcome out;
    const std::string name = rawDataFileName(reportName);
    out.path = resultsFolder + name;
    std::string error;
    if (!writeFileAtomic(out.path, rawDataCsv(bench), &error)) out.failure = FileFailure{name, error};
    out.wrongSizes = wrongSizeRows(bench.rows);
    return out;
}

} // namespace dv
