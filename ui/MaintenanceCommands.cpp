// Restore the game's configuration from a file the user picks, and remove
// every file the program wrote into the game's data folder.
#include "ui/MaintenanceCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

#include "run/GameConfigBackup.h"
#include "run/GeneratedFiles.h"

namespace dv {

namespace {

// Failures get their own box so they can never be mistaken for the success
// message: the program's title and the stop icon.
void sayError(App& app, const std::string& text) {
    MessageSpec m;
    m.text = text;
    m.title = app.profile.appTitle;
    m.icon = Icon::Critical;
    app.platform.message(m);
}

std::string folderMissingText(const App& app, const std::string& outcome) {
    return "ERROR:  The game's data folder was not found:\r\n" + app.install.dataPath + "\r\n\r\n" + outcome +
           "\r\nUse \"Update Quake3 Location\" on the Advanced tab to find the game again.";
}

// At most this many failed names are listed; the rest are counted.
constexpr std::size_t kListedFailures = 15;

std::string removalFailedText(const App& app, const RemovalResult& r) {
    std::string text = "ERROR:  These Druvalo files could not be removed from\r\n" + app.install.dataPath + "\r\n";
    for (std::size_t i = 0; i < r.failed.size() && i < kListedFailures; ++i)
        text += "\r\n" + r.failed[i].name + "  (" + r.failed[i].reason + ")";
    if (r.failed.size() > kListedFailures)
        text += "\r\n... and " + std::to_string(r.failed.size() - kListedFailures) + " more";
    text += "\r\n\r\n";
    if (r.removed.empty())
        text += "No other Druvalo file was found.";
    else if (r.removed.size() == 1)
        text += "1 other Druvalo file was removed.";
    else
        text += std::to_string(r.removed.size()) + " other Druvalo files were removed.";
    return text;
}

} // namespace

void restoreChosenConfig(App& app) {
    const GameInstall& gi = app.install;
    std::string chosen = app.platform.openFile("CommonDialog2", "*.*", gi.dataPath);
    if (chosen.empty()) {
        app.say("Action Canceled");
        return;
    }
    MessageSpec ask;
    ask.text = "You have chosen to over-write q3config with:  " + chosen;
    ask.title = app.profile.restoreQuestionTitle;
    ask.buttons = Buttons::YesNo;
    ask.icon = Icon::Critical;
    ask.defaultButton = Answer::No;
    ask.helpFile = "DEMO.HLP";
    ask.helpTopic = 1000;
    if (app.platform.message(ask) != Answer::Yes) return;

    const std::string& live = app.profile.liveConfig;
    switch (restoreGameConfigFrom(chosen, app.profile, gi.dataPath)) {
    case CopyOutcome::Copied:
        app.say("Q3Config backup restored successfully.");
        break;
    case CopyOutcome::SourceUnreadable:
        sayError(app, "ERROR:  The file you picked could not be read:\r\n" + chosen + "\r\n\r\n" + live +
                          " was not changed.");
        break;
    case CopyOutcome::FolderMissing:
        sayError(app, folderMissingText(app, live + " was not restored."));
        break;
    case CopyOutcome::TargetNotWritten:
        sayError(app, "ERROR:  " + live + " could not be replaced:\r\n" + gi.dataPath + live +
                          "\r\n\r\nThe file may be read-only or in use by the game.  It was not changed.");
        break;
    }
}

void removeBenchmarkFiles(App& app) {
    const std::string& data = app.install.dataPath;
    // While the backup is the only copy of the user's configuration, the sign
    // that it is pending stays, so that neither a new RUN nor Generate Results
    // takes the game's configuration for the user's own.
    const std::vector<std::string> keep = filesGuardingBackup(app.profile, data);
    std::vector<std::string> listing;
    for (const auto& name : listFiles(data))
        if (std::find(keep.begin(), keep.end(), name) == keep.end()) listing.push_back(name);
    RemovalResult r = removeGeneratedFiles(data, listing);
    if (!r.folderFound) {
        sayError(app, folderMissingText(app, "No files were removed."));
        return;
    }
    if (!r.failed.empty()) {
        sayError(app, removalFailedText(app, r));
        return;
    }
    std::string text = app.profile.removalDoneMessage;
    if (!keep.empty()) {
        const GameProfile& p = app.profile;
        text += "\r\n\r\nKept: " + keep.front() + " and " + p.configBackup + ". The results of the last benchmark "
                "were never generated, so " + p.configBackup + " is the only copy of your configuration from before "
                "it. Press Generate Results to restore it to " + p.liveConfig + ".";
    }
    app.say(text);
}

} // namespace dv
