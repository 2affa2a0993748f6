// Generate Results: reads what the game left after a benchmark, writes the
// results report, archives and shows it, puts the user's game configuration
// back and removes the benchmark's files.
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "results/BenchmarkResults.h"
#include "results/RawDataExport.h"
#include "results/ResultsArchive.h"
#include "results/ResultsReport.h"
#include "results/SetupRecord.h"
#include "run/GeneratedFiles.h"
#include "ui/FrameTimeCommands.h"
#include "ui/Handlers.h"

namespace dv {

namespace {

constexpr const char* kNoResults = "Error - No results found";
constexpr const char* kPremature = "Error - Premature Benchmark Termination Detected";
constexpr const char* kStoppedEarly = "  AVG PROCESS FAIL:  BENCHMARK STOPPED EARLY.";
constexpr const char* kNothingTouched = "Nothing has been restored or removed.";

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\r\n" + l;
    return out;
}

void reportStop(App& app, const BenchmarkResults& results) {
    switch (results.stop) {
    case ResultsStop::None: break;
    case ResultsStop::MissingDump: app.say(kPremature); break;
    case ResultsStop::GroupShort: app.say(kStoppedEarly); break;
    case ResultsStop::MissingRunDump:
        app.say(std::string(kPremature) + "\r\n\r\nThe console dump " + results.stopDump + " is missing.");
        break;
    }
}

// Puts the backup of the game's configuration back. Returns the first line
// of the closing message.
std::string restoreConfig(App& app) {
    const auto& p = app.profile;
    const std::string& data = app.install.dataPath;
    if (!existsExact(data, p.configBackup))
        return p.configBackup + " was not found, so " + p.liveConfig + " has not been restored.";
    std::string error;
    if (!copyFile(data + p.configBackup, data + p.liveConfig, &error))
        return p.configBackup + " could not be restored to " + p.liveConfig + " (" + error + ").";
    return p.configRestoredLine;
}

// Deletes every "dvl_" file of the data folder but `keep`. Returns the
// second line of the closing message.
std::string removeGeneratedFilesBut(App& app, const std::string& keep) {
    const std::string& data = app.install.dataPath;
    std::vector<std::string> listing;
    for (const auto& name : listFiles(data))
        if (name != keep) listing.push_back(name);
    std::vector<std::string> failed;
    for (const auto& f : removeGeneratedFiles(data, listing).failed) failed.push_back(f.name);
    if (failed.empty() && keep.empty()) return app.profile.filesRemovedLine;
    std::string text;
    if (!failed.empty()) {
        text = "These files could not be removed from " + data + ":";
        for (const auto& f : failed) text += " " + f;
    }
    if (!keep.empty()) {
        if (!text.empty()) text += "\r\n";
        text += "The report " + keep + " stays in " + data + ".";
    }
    if (failed.empty()) text = "The other " + app.profile.appTitle + " files have been removed.\r\n" + text;
    return text;
}

} // namespace

void MakeResults_Click(App& app) {
    const std::string& data = app.install.dataPath;
    if (!existsExact(data, kSetupRecordName)) {
        app.say(kNoResults);
        return;
    }

    // A record or list that cannot be read leaves every file in place, so
    // nothing the benchmark produced is lost.
    SetupRecord setup;
    std::string error;
    if (!readSetupRecord(data + kSetupRecordName, setup, error)) {
        app.say(std::string("Error - The setup record ") + kSetupRecordName + " cannot be used: " + error + ".\r\n" +
                kNothingTouched);
        return;
    }
    if (!setup.grouped && (setup.runs < 1 || setup.runs > 3)) {
        app.say(std::string("Error - The setup record ") + kSetupRecordName + " cannot be used: the number of runs \"" +
                setup.runsText + "\" is not 1, 2 or 3.\r\n" + kNothingTouched);
        return;
    }
    std::vector<std::string> dumpList;
    if (!existsExact(data, kDumpListName) || !readLines(data + kDumpListName, dumpList)) {
        app.say(std::string("Error - The dump list ") + kDumpListName + " is missing.\r\n" + kNothingTouched);
        return;
    }

    BenchmarkResults results = collectResults(setup, dumpList, data);
    const std::string reportName = app.profile.reportPrefix + setup.resultFile;
    const std::string working = data + reportName;
    reportStop(app, results);

    if (!writeFileAtomic(working, renderResultsReport(app.profile, reportName, results), &error)) {
        app.say("Error - The results report " + working + " could not be written (" + error + ").\r\n" +
                kNothingTouched);
        return;
    }
    if (!results.problems.empty())
        app.say("Some results are missing or could not be read:" + joinLines(results.problems) +
                "\r\n\r\nThe report lists them at its end.");

    ArchiveOutcome archived = archiveReport(app, working, reportName);
    if (!archived.archived)
        app.say("The report could not be copied to " + app.resultsFolder() + ": " + archived.error + ".\r\n" +
                "It stays in " + working + ".");
    std::vector<FrameLogProblem> frameLogProblems = readFrameLogs(results, data);
    keepRawDataAndCheckSizes(app, results, reportName);
    keepFrameTimes(app, results, reportName, frameLogProblems);

    std::string restored = restoreConfig(app);
    // The working copy is kept when it is the only copy of the report.
    std::string removed = removeGeneratedFilesBut(app, archived.archived ? std::string() : reportName);
    app.say(restored + "\r\n\r\n" + removed);
}

} // namespace dv
