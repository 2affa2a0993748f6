#include "ui/ResultsCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "results/BenchmarkResults.h"
#include "results/DumpTable.h"
#include "results/RawDataArchive.h"
#include "results/ComparisonChoices.h"
#include "results/NoisyRows.h"
#include "results/RawDataExport.h"
#include "results/ResolutionCheck.h"
#include "results/ResultsArchive.h"
#include "results/ResultsReport.h"
#include "results/SetupRecord.h"
#include "run/GameConfigBackup.h"
#include "run/GeneratedFiles.h"
#include "ui/FrameTimeCommands.h"
#include "ui/TextDocuments.h"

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

// Shows the report file `path` in ResultsText, which stays empty when the
// file cannot be read. False then.
bool showReport(App& app, const std::string& path) {
    app.view.setText("ResultsText", "");
    std::optional<std::string> text = reportText(path);
    if (!text) return false;
    app.view.setText("ResultsText", *text);
    return true;
}

// Keeps the raw data beside the archived report; one message lists the rows
// measured at the wrong size, another the rows whose runs varied too much,
// when there are any.
void keepRawDataAndCheckSizes(App& app, const BenchmarkResults& results, const std::string& reportName,
                              const SystemInfo& system) {
    RawDataOutcome kept = keepRawData(results, app.profile.id, app.resultsFolder(), reportName, system);
    if (kept.failure)
        app.say("The raw data file " + kept.path + " could not be written (" + kept.failure->reason + ").");

    for (const std::string& warning : {wrongSizeMessage(kept.wrongSizes), noisyRowsMessage(kept.noisy)}) {
        if (warning.empty()) continue;
        MessageSpec m;
        m.text = warning;
        m.title = app.profile.appTitle;
        m.icon = Icon::Exclamation;
        app.platform.message(m);
    }
}

// What the user can do while the backup is still the only copy of the
// configuration.
std::string backupStillHeld(const GameProfile& p) {
    return p.configBackup + " still holds your configuration from before the benchmark, and it has been kept. "
           "Make " + p.liveConfig + " writable (it may be read-only or in use by the game) and press Generate "
           "Results again, or put the backup back with \"Restore 'Q3config.cfg' from backup\" on the Advanced tab.";
}

// Puts the backup of the game's configuration back, unless the spreadsheet
// export has already done so (the user may have changed it since). Returns
// the first line of the closing message; `kept` tells whether the backup is
// still the only copy of the user's configuration. `dataFolder`: the data
// folder as the command listed it (the backup is not one of its writes).
std::string restoreConfig(App& app, const FolderIndex& dataFolder, bool& kept) {
    const auto& p = app.profile;
    kept = false;
    if (configAlreadyRestored(app.install.dataPath))
        return p.configBackup + " was already restored to " + p.liveConfig +
               " by the spreadsheet export; " + p.liveConfig + " has been left as it is.";
    ConfigRestore restored = restoreGameConfig(p, dataFolder);
    switch (restored.status) {
    case ConfigRestore::Status::Restored: break;
    case ConfigRestore::Status::BackupMissing:
        return p.configBackup + " was not found, so " + p.liveConfig + " has not been restored.";
    case ConfigRestore::Status::NotWritten:
        kept = true;
        return p.configBackup + " could not be restored to " + p.liveConfig + " (" + restored.reason + ").";
    }
    return p.configRestoredLine;
}

// No setup record, but the backup of an earlier benchmark is still pending:
// a later RUN removed that benchmark's files and ended before starting the
// game, or the files were removed by hand. Its results are gone; its backup
// is put back.
void restorePendingBackup(App& app) {
    const auto& p = app.profile;
    std::string text = std::string(kNoResults) +
                       "\r\n\r\nThe results of an earlier benchmark were never generated, and its files have since "
                       "been removed, so they cannot be generated now.\r\n\r\n";
    ConfigRestore restored = restoreGameConfig(p, app.install.dataPath);
    if (restored.status == ConfigRestore::Status::Restored) {
        text += p.configBackup + ", your configuration from before that benchmark, has been restored to " +
                p.liveConfig + ".";
    } else {
        text += p.configBackup + " could not be restored to " + p.liveConfig + " (" + restored.reason + ").\r\n" +
                backupStillHeld(p);
    }
    app.say(text);
}

// Deletes every "dvl_" file of the data folder but `keep`. Returns the
// second line of the closing message.
std::string removeGeneratedFilesBut(App& app, const std::string& keep) {
    const std::string& data = app.install.dataPath;
    // Listed afresh: the command has written and removed files since it
    // began. Only names that can be generated ones are listed and sorted.
    std::vector<std::string> listing;
    for (const auto& name : listFiles(data + "dvl_*"))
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

// Hands a report to the platform's text viewer ("notepad.exe PATH", or the
// program's own viewer when the desktop has none); a report deleted since it
// was listed gets a message instead of an empty viewer.
void openInViewer(App& app, const std::string& path) {
    std::string folder;
    if (!folderOf(path, folder) || !existsExact(withTrailingSep(folder), fileNameOf(path))) {
        app.say("The report " + path + " could not be found: it may have been moved or deleted.");
        return;
    }
    openTextDocument(app, path, "The report " + path);
}

} // namespace

void fillResultsArchive(App& app) {
    FormView& v = app.view;
    v.clearItems("Combo_Results");
    v.addItem("Combo_Results", kArchiveHeader);
    v.setText("Combo_Results", kArchiveHeader);
    for (const auto& path : archivedReports(app.resultsFolder())) v.addItem("Combo_Results", path);
}

void generateResults(App& app) {
    // While a watched benchmark runs its files are still being written; the
    // watch generates the results when the game has ended.
    if (app.watch) return;
    const std::string& data = app.install.dataPath;
    // Listed once for the record, the list, every dump and what they were
    // measured on: nothing is written to the folder before they are read.
    const FolderIndex dataFolder(data);
    if (!dataFolder.existsExact(kSetupRecordName)) {
        if (backupIsOnlyCopy(app.profile, data))
            restorePendingBackup(app);
        else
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
    if (!dataFolder.existsExact(kDumpListName) || !readLines(data + kDumpListName, dumpList)) {
        app.say(std::string("Error - The dump list ") + kDumpListName + " is missing.\r\n" + kNothingTouched);
        return;
    }

    const DumpTable table = readDumpTable(dumpList, setup, dataFolder);
    BenchmarkResults results = collectResults(setup, table);
    const SystemInfo system = benchmarkSystem(results, table, dataFolder, app.platform.machine());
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

    ArchiveOutcome archived = archiveReport(working, app.resultsFolder(), reportName);
    app.view.setText("resultsloc", archived.path);
    app.view.setText("Combo_Results", archived.path);
    fillResultsArchive(app);
    showReport(app, working);
    if (!archived.archived)
        app.say("The report could not be copied to " + app.resultsFolder() + ": " + archived.error + ".\r\n" +
                "It stays in " + working + ".");
    std::vector<FrameLogProblem> frameLogProblems = readFrameLogs(results, dataFolder);
    keepRawDataAndCheckSizes(app, results, reportName, system);
    keepFrameTimes(app, results, reportName, frameLogProblems);

    bool backupKept = false;
    std::string restored = restoreConfig(app, dataFolder, backupKept);
    if (backupKept) {
        // The benchmark's files stay with the backup, so Generate Results can
        // simply be pressed again.
        app.say(restored + "\r\n\r\n" + backupStillHeld(app.profile) + "\r\nNo " + app.profile.appTitle +
                " file has been removed.");
        return;
    }
    // The working copy is kept when it is the only copy of the report.
    std::string removed = removeGeneratedFilesBut(app, archived.archived ? std::string() : reportName);
    std::string measured = system.recorded() ? "\r\n\r\nMeasured on " + systemSummary(system) + "." : "";
    app.say(restored + "\r\n\r\n" + removed + measured);
}

void showArchivedReport(App& app) {
    std::string path = app.view.text("Combo_Results");
    if (path == kArchiveHeader) return;
    if (!showReport(app, path))
        app.say("The report " + path + " could not be read: it may have been moved or deleted.");
}

void openArchivedReport(App& app) {
    std::string path = app.view.text("Combo_Results");
    if (path == kArchiveHeader) return;
    openInViewer(app, path);
}

void openNewReport(App& app) {
    std::string path = app.view.text("resultsloc");
    if (path.empty()) return;
    openInViewer(app, path);
}

void openComparison(App& app) {
    if (comparableResults(app.resultsFolder(), app.profile.id).empty()) {
        app.say("There are no results to compare yet: Generate Results keeps the raw data of each new report "
                "in a .csv file in " + app.resultsFolder() + ".");
        return;
    }
    if (app.openCompareView) app.openCompareView();
}

} // namespace dv
