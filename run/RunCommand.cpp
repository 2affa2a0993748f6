// RUN: checks the choices and the game folder, clears an earlier benchmark's
// files, writes the configs and scripts, warns, asks for a comment, writes the
// setup record, backs up the game's configuration, starts the game and ends.
#include <string>

#include "platform/FileSystem.h"
#include "run/CustomConfigWriter.h"
#include "run/GeneratedFiles.h"
#include "run/PresetConfigWriter.h"
#include "run/RunPlan.h"
#include "run/RunScriptWriter.h"
#include "run/ScriptSafety.h"
#include "run/SetupRecordWriter.h"
#include "settings/SettingsModel.h"
#include "ui/Handlers.h"
#include "ui/SettingsView.h"

namespace dv {

namespace {

const char* const kMarkerFile = "user1.ini";
const char* const kMarkerText = "N16U68XH467";

// The live configuration as the data folder holds it (names match without
// regard to case, as on Windows); empty when there is none.
std::string liveConfigName(const App& app) {
    auto names = listFiles(app.install.dataPath + app.profile.liveConfig);
    return names.empty() ? std::string() : names.front();
}

std::string notStarted() { return "\r\n\r\nThe benchmark has not been started."; }

bool writeFailed(App& app, const std::string& what, const std::string& why) {
    app.say("ERROR:  Could not write " + what + " in " + app.install.dataPath + " (" + why + ")." + notStarted());
    return false;
}

bool writeConfigs(App& app, const RunPlan& plan, const SettingsModel& s) {
    for (auto id : plan.presets) {
        std::string why;
        bool ok = id == DetailPresetId::Custom ? WriteCustomConfig(s, app.install.dataPath, &why)
                                               : WritePresetConfig(id, s, app.install.dataPath, &why);
        if (!ok) return writeFailed(app, detailPreset(id).configFile, why);
    }
    std::string why;
    if (!writeRunScript(plan, app.install.dataPath, &why)) {
        auto colon = why.find(": ");
        return writeFailed(app, why.substr(0, colon), colon == std::string::npos ? why : why.substr(colon + 2));
    }
    return true;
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

void RUN_Click(App& app) {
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
    for (const auto& name : listFiles(data)) {
        if (!isGeneratedFileName(name) || (keepBackup && name == kSetupRecordName)) continue;
        std::string why;
        if (!removeFile(data + name, &why)) {
            app.say("ERROR:  Could not remove the earlier benchmark file " + data + name + " (" + why + ")." +
                    notStarted());
            return;
        }
    }

    if (s.demos.empty()) {
        app.say("ERROR: NO AVAILABLE DEMO TO RUN!");
        return;
    }
    // Without the live configuration there is nothing to back up and restore:
    // refuse before any new file is written.
    if (!keepBackup && liveConfigName(app).empty()) {
        app.say("ERROR:  " + p.liveConfig + " was not found in " + data +
                "\r\n\r\nDruvalo backs up this file before a benchmark and restores it afterwards. Start " +
                p.gameShortName + " once so that it writes the file, then press RUN again.");
        return;
    }

    if (!writeConfigs(app, plan, s)) return;
    if (!warned(app)) return;

    std::string comment = app.platform.inputBox(
        "Comment for the Result File?\r\n(ie: system settings and/or notes, etc.)", "RESULT FILE COMMENT / NOTE",
        "No Comment");

    DateTime now = app.platform.now();
    std::string why;
    if (!writeSetupRecord(setupRecordLines(plan, resultFileName(now), startTimeText(app.platform.longDate(now), now),
                                           comment),
                          data, &why)) {
        writeFailed(app, kSetupRecordName, why);
        return;
    }

    if (keepBackup) {
        app.say("Your configuration was not backed up again: the results of an earlier benchmark were never "
                "generated, so " + p.configBackup + " still holds your configuration from before that "
                "benchmark. It has been kept, and Generate Results will restore it.");
    } else {
        std::string live = liveConfigName(app);
        if (live.empty() || !copyFile(data + live, data + p.configBackup, &why)) {
            removeFile(data + kSetupRecordName);
            app.say("ERROR:  Could not back up " + p.liveConfig + " as " + p.configBackup + " in " + data + " (" +
                    (live.empty() ? std::string("the file was not found") : why) + ")." + notStarted());
            return;
        }
    }

    std::string command = p.gameExeLaunch + " +exec " + detailPreset(plan.presets.front()).configFile;
    if (!app.platform.startProgram(command, app.install.gamePath)) {
        app.say("ERROR:  Could not start the game: " + command + " in " + app.install.gamePath +
                "\r\n\r\nThe benchmark files are ready in the data folder; press RUN again to retry.");
        return;
    }
    app.end();
}

} // namespace dv
