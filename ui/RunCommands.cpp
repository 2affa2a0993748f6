#include "ui/RunCommands.h"

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "results/ResultsArchive.h"
#include "run/BenchmarkFiles.h"
#include "run/GameConfigBackup.h"
#include "run/GeneratedFiles.h"
#include "run/RunPlan.h"
#include "run/ScriptSafety.h"
#include "run/SetupRecordWriter.h"
#include "settings/SettingsModel.h"
#include "ui/SettingsView.h"
#include "ui/WatchCommands.h"

namespace dv {

namespace {

const char* const kMarkerFile = "user1.ini";
const char* const kMarkerText = "N16U68XH467";

std::string notStarted() { return "\r\n\r\nThe benchmark has not been started."; }

void sayWriteFailed(App& app, const FileFailure& failure) {
    app.say("ERROR:  Could not write " + failure.name + " in " + app.install.dataPath + " (" + failure.reason + ")." +
            notStarted());
}

// The configuration warning; false when the user cancels.
bool warned(App& app) {
    const std::string& folder = app.install.appFolder;
    if (existsExact(folder, kMarkerFile)) return true;
    MessageSpec m;
    for (std::size_t i = 0; i < app.profile.configWarning.size(); ++i)
        m.text += (i ? "\r\n" : "") + app.profile.configWarning[i];
    m.title = app.profile.configWarningTitle;
    m.buttons = Buttons::YesNoCancel;
    m.icon = Icon::Critical;
    m.defaultButton = Answer::Yes;
    Answer a = app.platform.message(m);
    if (a == Answer::Cancel) return false;
    // A marker that cannot be written only means the warning comes again.
    if (a == Answer::No) writeFileAtomic(folder + kMarkerFile, joinCrlf({kMarkerText}));
    return true;
}

// Reports that Generate Results could not archive stay in the data folder as
// the only copy. Before the clean-up each goes to the archive when it takes it
// now; the ones it still refuses are kept where they are, said once. Returns
// the names kept.
std::vector<std::string> keepUnarchivedReports(App& app) {
    const std::string& data = app.install.dataPath;
    std::vector<std::string> kept;
    std::string why;
    for (const auto& name : listFiles(data)) {
        if (!isReportFileName(name)) continue;
        ArchiveOutcome archived = archiveReport(data + name, app.resultsFolder(), name);
        if (archived.archived) continue;
        kept.push_back(name);
        why = archived.error;
    }
    if (kept.empty()) return kept;
    std::string names;
    for (const auto& name : kept) names += "\r\n" + name;
    app.say("These reports could still not be copied to " + app.resultsFolder() + " (" + why +
            "), so they stay in " + data + " and are not removed:" + names);
    return kept;
}

// Asks whether the files of an exported but never generated benchmark may
// be removed; false when the user would rather generate its report first.
bool earlierResultsMayGo(App& app) {
    MessageSpec m;
    m.text = "The results of the earlier benchmark were exported to the spreadsheet, but no report was made "
             "from them. They can still be generated: press Generate Results first to keep a report.\r\n\r\n"
             "A new benchmark removes them. Start the new benchmark now?";
    m.title = app.profile.appTitle;
    m.buttons = Buttons::YesNo;
    m.icon = Icon::Question;
    m.defaultButton = Answer::No;
    return app.platform.message(m) == Answer::Yes;
}

} // namespace

void runBenchmark(App& app) {
    if (app.watch) return;  // a watched benchmark is still running
    const GameProfile& p = app.profile;
    const std::string& data = app.install.dataPath;
    const SettingsModel s = readSettings(app.view);
    const RunPlan plan = makeRunPlan(s, p);

    if (plan.presets.empty()) {
        app.say("! NO CONFIG FILES SELECTED !");
        return;
    }
    if (!plan.extraSizesProblem.empty()) {
        app.say(plan.extraSizesProblem);
        return;
    }
    if (plan.modes.empty() && plan.extraSizes.empty()) {
        app.say("! NO RESOLUTIONS SELECTED !");
        return;
    }
    if (!gameProgramExists(p, app.install)) {
        app.say(p.folderCheckLine1 + "\r\n\r\n" + p.folderCheckLine2);
        return;
    }

    // Refusals that must come before anything is deleted or written.
    std::string problem = scriptValueProblem(plan, s);
    if (!problem.empty()) {
        app.say(problem);
        return;
    }
    std::string warning = demoNameWarning(plan);
    if (!warning.empty()) {
        MessageSpec m;
        m.text = warning;
        m.title = p.appTitle;
        m.buttons = Buttons::YesNo;
        m.icon = Icon::Exclamation;
        m.defaultButton = Answer::No;
        if (app.platform.message(m) != Answer::Yes) return;
    }
    // An earlier benchmark whose results went to the spreadsheet but never
    // into a report: its files are still there and the clean-up removes them.
    if (configAlreadyRestored(data) && !earlierResultsMayGo(app)) return;

    // An earlier benchmark whose results were never generated: the game has
    // since changed the live configuration, and the backup is the only copy of
    // the user's own. Keep that backup, and the sign that it is pending, which
    // outlives the clean-up so that a RUN ended before its own backup step
    // still leaves it for the next one and for Generate Results.
    std::vector<std::string> keep = filesGuardingBackup(p, data);
    const bool keepBackup = !keep.empty();
    for (const auto& report : keepUnarchivedReports(app)) keep.push_back(report);

    // Clean-up of an earlier benchmark's files.
    if (auto failure = clearEarlierBenchmark(data, keep)) {
        app.say("ERROR:  Could not remove the earlier benchmark file " + data + failure->name + " (" +
                failure->reason + ")." + notStarted());
        return;
    }

    if (s.demos.empty()) {
        app.say("ERROR: NO AVAILABLE DEMO TO RUN!");
        return;
    }
    // Without the live configuration there is nothing to back up and restore:
    // refuse before any new file is written.
    if (!keepBackup && liveConfigName(p, data).empty()) {
        app.say("ERROR:  " + p.liveConfig + " was not found in " + data +
                "\r\n\r\nDruvalo backs up this file before a benchmark and restores it afterwards. Start " +
                p.gameShortName + " once so that it writes the file, then press RUN again.");
        return;
    }

    if (auto failure = writeBenchmarkFiles(plan, s, data)) {
        sayWriteFailed(app, *failure);
        return;
    }
    if (!warned(app)) return;

    std::string comment = app.platform.inputBox(
        "Comment for the Result File?\r\n(ie: system settings and/or notes, etc.)", "RESULT FILE COMMENT / NOTE",
        "No Comment");

    DateTime now = app.platform.now();
    if (auto failure = writeSetupRecord(
            setupRecordLines(plan, resultFileName(now), startTimeText(app.platform.longDate(now), now), comment),
            data)) {
        sayWriteFailed(app, *failure);
        return;
    }

    if (keepBackup) {
        app.say("Your configuration was not backed up again: the results of an earlier benchmark were never "
                "generated, so " + p.configBackup + " still holds your configuration from before that "
                "benchmark. It has been kept, and Generate Results will restore it.");
    } else if (auto failure = backUpGameConfig(p, data)) {
        removeFile(data + kSetupRecordName);
        app.say("ERROR:  Could not back up " + failure->name + " as " + p.configBackup + " in " + data + " (" +
                failure->reason + ")." + notStarted());
        return;
    }

    std::string command = gameCommandLine(p, plan, app.install);
    auto notStartedGame = [&] {
        app.say("ERROR:  Could not start the game: " + command + " in " + app.install.gamePath +
                "\r\n\r\nThe benchmark files are ready in the data folder; press RUN again to retry.");
    };
    if (s.on("opt_watch")) {
        // The program stays open and watches the game it started.
        std::unique_ptr<WatchedProgram> game = app.platform.startWatched(command, app.install.gamePath);
        if (!game) {
            notStartedGame();
            return;
        }
        startWatching(app, std::move(game), plan);
        return;
    }
    if (!app.platform.startProgram(command, app.install.gamePath)) {
        notStartedGame();
        return;
    }
    app.end();
}

} // namespace dv
