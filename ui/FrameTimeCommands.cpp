/*
 * Covers the frame-time part of Generate Results and the button that opens the frame-time view;
 * both work over the results folder.
 */
#include "ui/FrameTimeCommands.h"

#include "results/FrameColumns.h"
#include "results/FramesCsv.h"
#include "results/RawDataArchive.h"
#include "results/RawDataExport.h"

namespace dv {

void keepFrameTimes(App& app, const BenchmarkResults& results, const std::string& reportName,
                    const std::vector<FrameLogProblem>& problems) {
    TimedBenchmark bench = timedBenchmarkOf(results, app.profile.id);
    if (hasFrameLogs(bench)) {
        // The write is tried only when some run has a log. An empty optional means the file was
        // written.
        if (auto failure = keepFramesFile(bench, app.resultsFolder(), reportName))
            app.say("The frames file " + app.resultsFolder() + failure->name + " could not be written (" +
                    failure->reason + ").");
    }
    if (problems.empty()) return;
    std::string text = "Some frame-time logs are missing or damaged:";
    // Each problem adds one line: run "2", file "b.txt" and reason "is empty" give "2: b.txt is
    // empty."
    for (const auto& p : problems) text += "\r\n" + p.run + ": " + p.file + " " + p.reason + ".";
    text += "\r\n\r\nEvery run keeps its frame rate and average; only its frame-time figures are affected.";
    app.say(text);
}

void openFrameTimes(App& app) {
    // Checked before opening, so an empty results folder gets an explanation instead of an empty
    // view.
    if (archivedFramesFiles(app.resultsFolder()).empty()) {
        app.say("There are no frame times to show yet: when the game writes frame-time logs (current engines, "
                "with \"Engine saves console dumps only as .txt\" ticked), Generate Results keeps every frame "
                "time of a benchmark in a .frames.csv file in " + app.resultsFolder() + ".");
        return;
    }
    if (app.openFrameTimeView) app.openFrameTimeView();
}

} // namespace dv
