#include "ui/RunCommands.h"

#include <string>

#include "platform/FileSystem.h"
#include "run/BenchmarkFiles.h"
#include "run/GameConfigBackup.h"
#include "run/GeneratedFiles.h"
#include "run/RunPlan.h"
#include "run/ScriptSafety.h"
#include "run/SetupRecordWriter.h"
#include "settings/SettingsModel.h"
#include "ui/SettingsView.h"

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

} // namespace

void runBenchmark(App& app) {
    const GameProfile& p = app.profile;
    const std::string& data = app.install.dataPath;
    const SettingsModel s = readSettings(app.view);
    const RunPlan plan = makeRunPlan(s, p);

    if (plan.presets.empty()) {
        app.say("! NO CONFIG FILES SELECTED !");
        return;
    }
    if (plan.modes.empty()) {
        app.say("! NO RESOLUTIONS SELECTED !");
        return;
    }
    if (app.install.gamePath.empty() || !existsExact(app.install.gamePath, p.gameExe)) {
        app.say(p.folderCheckLine1 + "\r\n\r\n" + p.folderCheckLine2);
        return;
    }

    // Refusals that must come before anything is deleted or written.
    std::string problem = scriptValueProblem(plan, s);
    if (!problem.empty()) {
        app.say(problem);
        return;
    }
    // A setup record left by an earlier benchmark means its results were never
    // generated: the game has since changed the live configuration, and the
    // backup is the only copy of the user's own. Keep that backup.
    const bool keepBackup = existsExact(data, kSetupRecordName) && existsExact(data, p.configBackup);

    // Clean-up of an earlier benchmark's files. When its backup is kept, its
    // setup record stays until the new one replaces it, so that a RUN ended
    // before the backup step still leaves the sign for the next one.
    if (auto failure = clearEarlierBenchmark(data, keepBackup)) {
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

    std::string command = gameCommandLine(p, plan);
    if (!app.platform.startProgram(command, app.install.gamePath)) {
        app.say("ERROR:  Could not start the game: " + command + " in " + app.install.gamePath +
                "\r\n\r\nThe benchmark files are ready in the data folder; press RUN again to retry.");
        return;
    }
    app.end();
}

} // namespace dv
