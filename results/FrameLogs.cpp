/*
 * Attaches to each timed run the frame-time log found beside its dump, and collects what went
 * wrong in run order. A missing log counts as a problem only when logAskedFor says the run should
 * have written one. The whole list is discarded when the data folder holds no log at all.
 */
#include "results/FrameLogs.h"

#include "platform/FileSystem.h"
#include "results/FrameTimeLog.h"
#include "run/DetailPreset.h"
#include "run/FrameLogNames.h"

namespace dv {

namespace {

// The run's dump was saved under its list name with ".txt" added, and its
// result line is a current engine's.
bool logAskedFor(const RunFigures& run) {
    return run.fileName == run.listName + ".txt" && run.result.frameTimes.has_value();
}

std::string runLabel(int preset, const ResultRow& row, std::size_t run) {
    // A preset index outside the table is labelled "?", which gives labels such as "Normal 640x480
    // run 2".
    std::string s = preset >= 0 && preset < static_cast<int>(detailPresets().size())
                        ? detailPresets()[static_cast<std::size_t>(preset)].setupName
                        : "?";
    if (!row.requested.empty()) s += " " + row.requested;
    return s + " run " + std::to_string(run);
}

} // namespace

std::vector<FrameLogProblem> readFrameLogs(BenchmarkResults& results, const FolderIndex& dataFolder) {
    std::vector<FrameLogProblem> problems;
    // Missing logs are named once the engine shows it writes them: when the
    // benchmark left at least one.
    bool anyLog = false;
    const bool grouped = results.setup.grouped;
    for (auto& preset : results.presets)
        for (auto& row : preset.rows)
            for (std::size_t i = 0; i < row.runs.size(); ++i) {
                RunFigures& run = row.runs[i];
                // Runs without a value are skipped.
                if (!run.hasValue) continue;
                // Run numbers here are one-based.
                const std::string name = frameLogNameForEntry(run.listName, grouped, static_cast<int>(i + 1));
                const std::string label = runLabel(preset.preset, row, i + 1);
                if (!dataFolder.existsExact(name)) {
                    // A missing log is named only when the run was expected to write one.
                    if (logAskedFor(run)) problems.push_back({label, name, "is missing"});
                    continue;
                }
                anyLog = true;
                std::string text, why;
                if (!readFile(dataFolder.folder() + name, text)) {
                    problems.push_back({label, name, "cannot be read"});
                    continue;
                }
                auto log = parseFrameTimeLog(text, why);
                if (!log) {
                    problems.push_back({label, name, "is no frame-time log: " + why});
                    continue;
                }
                // A log's notes are reported, yet the log is still attached to the run.
                for (const auto& note : log->notes) problems.push_back({label, name, note});
                run.result.frameLog = std::make_shared<const FrameTimeLog>(std::move(*log));
            }
    // With no log anywhere, even the problems already gathered are dropped.
    if (!anyLog) return {};
    return problems;
}

} // namespace dv
