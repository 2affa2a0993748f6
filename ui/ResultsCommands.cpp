#include "ui/ResultsCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "results/BenchmarkResults.h"
#include "results/DumpTable.h"
#include "results/RawDataArchive.h"
#include "results/RawDataExport.h"
#include "results/ResolutionCheck.h"
#include "results/ResultsArchive.h"
#include "results/ResultsReport.h"
#include "results/SetupRecord.h"
#include "run/GameConfigBackup.h"
#include "run/GeneratedFiles.h"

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
// measured at the wrong size, when there are any.
void keepRawDataAndCheckSizes(App& app, const BenchmarkResults& results, const std::string& reportName) {
    RawDataOutcome kept = keepRawData(results, app.profile.id, app.resultsFolder(), reportName);
    if (kept.failure)
        app.say("The raw data file " + kept.path + " could not be written (" + kept.failure->reason + ").");

    std::string sizes = wrongSizeMessage(kept.wrongSizes);
    if (!sizes.empty()) {
        MessageSpec m;
        m.text = sizes;
        m.title = app.profile.appTitle;
        m.icon = Icon::Exclamation;
        app.platform.message(m);
    }
}

// Puts the backup of the game's configuration back (the data folder as the
// command listed it). Returns the first line of the closing message.
std::string restoreConfig(App& app, const FolderIndex& dataFolder) {
    const auto& p = app.profile;
    ConfigRestore restored = restoreGameConfig(p, dataFolder);
    switch (restored.status) {
    case ConfigRestore::Status::Restored: break;
    case ConfigRestore::Status::BackupMissing:
        return p.configBackup + " was not found, so " + p.liveConfig + " has not been restored.";
    case ConfigRestore::Status::NotWritten:
        return p.configBackup + " could not be restored to " + p.liveConfig + " (" + restored.reason + ").";
    }
    return p.configRestoredLine;
}

// Deletes every "dvl_" file of the data folder but `keep`: those the command
// found when it listed the folder and the report it has written there since.
// Returns the second line of the closing message.
std::string removeGeneratedFilesBut(App& app, const FolderIndex& dataFolder, const std::string& written,
                                    const std::string& keep) {
    const std::string& data = app.install.dataPath;
    std::vector<std::string> found = dataFolder.list("dvl_*");
    if (std::find(found.begin(), found.end(), written) == found.end()) {
        found.push_back(written);
        sortByName(found);
    }
    std::vector<std::string> listing;
    for (const auto& name : found)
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

// Hands a report to the platform's text viewer ("notepad.exe PATH"); a
// report deleted since it was listed gets a message instead of an empty
// viewer.
void openInViewer(App& app, const std::string& path) {
    std::string folder;
    if (!folderOf(path, folder) || !existsExact(withTrailingSep(folder), fileNameOf(path))) {
        app.say("The report " + path + " could not be found: it may have been moved or deleted.");
        return;
    }
    if (!app.platform.startProgram("notepad.exe " + path, app.install.appFolder))
        app.say("The report " + path + " could not be opened.");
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
    const std::string& data = app.install.dataPath;
    // Listed once for the whole command: the record, the list, every dump,
    // the configuration backup and the files removed at the end (with the
    // report the command writes itself).
    const FolderIndex dataFolder(data);
    if (!dataFolder.existsExact(kSetupRecordName)) {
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

    BenchmarkResults results = collectResults(setup, readDumpTable(dumpList, setup, dataFolder));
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
    keepRawDataAndCheckSizes(app, results, reportName);

    std::string restored = restoreConfig(app, dataFolder);
    // The working copy is kept when it is the only copy of the report.
    std::string removed =
        removeGeneratedFilesBut(app, dataFolder, reportName, archived.archived ? std::string() : reportName);
    app.say(restored + "\r\n\r\n" + removed);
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
    if (archivedRawDataFiles(app.resultsFolder()).empty()) {
        app.say("There are no results to compare yet: Generate Results keeps the raw data of each new report "
                "in a .csv file in " + app.resultsFolder() + ".");
        return;
    }
    if (app.openCompareView) app.openCompareView();
}

} // namespace dv
