#include "results/RawDataExport.h"

#include "platform/FileSystem.h"
#include "results/RawDataCsv.h"
#include "results/ResolutionCheck.h"

namespace dv {

TimedBenchmark timedBenchmarkOf(const BenchmarkResults& results, const std::string& edition) {
    TimedBenchmark bench;
    bench.edition = edition;
    const auto& presets = resultsPresets();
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

void keepRawDataAndCheckSizes(App& app, const BenchmarkResults& results, const std::string& reportName) {
    TimedBenchmark bench = timedBenchmarkOf(results, app.profile.id);

    std::string path = app.resultsFolder() + rawDataFileName(reportName);
    std::string error;
    if (!writeFileAtomic(path, rawDataCsv(bench), &error))
        app.say("The raw data file " + path + " could not be written (" + error + ").");

    std::string sizes = wrongSizeMessage(wrongSizeRows(bench.rows));
    if (!sizes.empty()) {
        MessageSpec m;
        m.text = sizes;
        m.title = app.profile.appTitle;
        m.icon = Icon::Exclamation;
        app.platform.message(m);
    }
}

} // namespace dv
