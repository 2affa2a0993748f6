#include "results/RawDataExport.h"

#include "platform/FileSystem.h"
#include "results/ConsoleDump.h"
#include "results/NoisyRows.h"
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

SystemInfo benchmarkSystem(const BenchmarkResults& results, const std::string& dataPath, const MachineInfo& machine) {
    SystemInfo system;
    takeMachine(machine, system);
    for (const auto& p : results.presets)
        for (const auto& r : p.rows) {
            if (r.modeDump.empty()) continue;
            std::string name = dumpFileName(dataPath, r.modeDump, true), text;
            if (name.empty() || !readFile(dataPath + name, text)) continue;
            readGlLines(text, system);
            return system;
        }
    return system;
}

RawDataOutcome keepRawData(const BenchmarkResults& results, const std::string& edition,
                           const std::string& resultsFolder, const std::string& reportName,
                           const SystemInfo& system) {
    TimedBenchmark bench = timedBenchmarkOf(results, edition);
    bench.system = system;
    RawDataOutcome out;
    const std::string name = rawDataFileName(reportName);
    out.path = resultsFolder + name;
    std::string error;
    if (!writeFileAtomic(out.path, rawDataCsv(bench), &error)) out.failure = FileFailure{name, error};
    out.wrongSizes = wrongSizeRows(bench.rows);
    out.noisy = noisyRows(bench.rows);
    return out;
}

} // namespace dv
