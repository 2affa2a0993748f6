#include "ui/StartupCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "install/DemoVersion.h"
#include "install/Discovery.h"
#include "install/EngineDetection.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "ui/ResultsCommands.h"
#include "ui/HelpCommands.h"
#include "ui/SettingsCommands.h"

namespace dv {

namespace {

const std::string kCrLf = "\r\n";
const std::string kQ = "\"";

// Asks the user to confirm a folder; true only for Yes.
bool confirmGameFolder(App& app, const std::string& folder, bool atStartup) {
    MessageSpec m;
    m.text = confirmationText(app.profile, folder, atStartup);
    m.title = "CONFIRM Q3 ARENA PATH";
    m.buttons = Buttons::YesNo;
    m.icon = Icon::Critical;
    m.defaultButton = Answer::No;
    m.helpFile = "DEMO.HLP";
    m.helpTopic = 1000;
    return app.platform.message(m) == Answer::Yes;
}

// Shows the locate dialog; false when cancelled or the name has no folder.
// The folder is the chosen file's, or for a distribution's launcher the
// install folder it starts.
bool locateGameExe(App& app, std::string& folder) {
    std::string chosen = app.platform.openFile("DIALOG_Q3_FIND", app.profile.locateFilter, "");
    // A distribution's launcher stands for the install folder it starts.
    const std::string installed = launcherInstallFolder(chosen, app.platform.systemRoot());
    if (!installed.empty()) {
        folder = installed.substr(0, installed.size() - 1);
        return true;
    }
    return folderOf(chosen, folder);
}

// The locate prompt after a refused folder at start-up, with the edition's
// hint where it has one.
void sayStartupLocatePrompt(App& app) {
    std::string prompt = app.profile.locatePrompt;
    if (!app.profile.locateHint.empty()) prompt += kCrLf + kCrLf + app.profile.locateHint;
    app.say(prompt);
}

bool stored(App& app, const std::string& folder) { return !storeGameFolder(app.pathFilePath, folder); }

// The error trap: deletes the path file when it exists, ends the program.
void discoveryTrap(App& app) {
    if (existsExact(app.install.appFolder, app.profile.pathFile)) removeFile(app.pathFilePath);
    app.end();
}

// Runs when the path file is missing at start-up. Returns true with the path
// file written, false when the program has ended. `trapped` tells whether the
// locate dialog was shown (from then on a failure deletes the path file).
bool discoverGameFolder(App& app, bool& trapped) {
    trapped = false;
    std::string folder =
        registryFolder(app.platform.readRegistry(app.profile.registryKey, app.profile.registryValue));
    // Without a registry entry, the games the distribution installed are
    // offered one after the other.
    std::vector<std::string> installed;
    if (folder.empty()) installed = installedGameFolders(app.profile, userFolders(), app.platform.systemRoot());
    for (const auto& found : installed) {
        const std::string offered = found.substr(0, found.size() - 1);
        if (!confirmGameFolder(app, offered, true)) continue;
        if (!stored(app, offered)) {
            app.say("The game folder could not be stored in " + app.pathFilePath + ".");
            app.end();
            return false;
        }
        return true;
    }
    if (!installed.empty()) {
        sayStartupLocatePrompt(app);
    } else if (folder.empty()) {
        app.say(app.profile.registryMissFirstLine + kCrLf + kQ + app.profile.gameExeShown + kQ + "in the registry." +
                kCrLf + "  " + kCrLf + app.profile.locatePrompt);
    } else if (confirmGameFolder(app, folder, true)) {
        if (!stored(app, folder)) {
            app.say("The game folder could not be stored in " + app.pathFilePath + ".");
            app.end();
            return false;
        }
        return true;
    } else {
        sayStartupLocatePrompt(app);
    }
    // The locate dialog until the user confirms a folder; from here on a
    // failure deletes the path file.
    trapped = true;
    for (;;) {
        if (!locateGameExe(app, folder) || !stored(app, folder)) {
            discoveryTrap(app);
            return false;
        }
        if (confirmGameFolder(app, folder, true)) return true;
        sayStartupLocatePrompt(app);
    }
}

// Fills DemoList and selects the first entry.
void showDemos(App& app, bool allFiles) {
    FormView& v = app.view;
    v.clearItems("DemoList");
    for (const auto& entry : demoEntries(app.profile, app.install, allFiles)) v.addItem("DemoList", entry);
    if (v.itemCount("DemoList") > 0) v.setSelectedIndex("DemoList", 0);
}

// Takes a game folder into use, as start-up and relocation do: paths,
// version, demo pattern, demo list, engine defaults. False when the program
// has ended (no pak files recognised).
bool useGameFolder(App& app, const std::string& gamePath) {
    // A current engine reads the game from this folder and keeps the user's
    // files in its home folder; a game folder of the edition's executable
    // holds both.
    if (auto layout = engineLayout(app.profile, gamePath, userFolders(), app.platform.systemRoot()))
        app.install = gameInstallFor(app.profile, app.install.appFolder, gamePath, *layout);
    else
        app.install = gameInstallFor(app.profile, app.install.appFolder, gamePath);
    showInDisabledBox(app.view, "TEXT_BOX_Q3_Path", gamePath);
    std::optional<DemoVersion> version = detectVersion(app.profile, app.install.installDataPath);
    if (!version) {
        app.say(app.profile.noPakMessage);
        app.end();
        return false;
    }
    app.install.versionText = version->versionText;
    app.install.demoPattern = version->demoPattern;
    showInDisabledBox(app.view, "TEXT_BOX_Q3_Version", app.install.versionText);
    showInDisabledBox(app.view, "TEXT_BOX_Available_Versions", app.install.demoPattern);
    showDemos(app, false);
    // The current engines save console dumps only as .txt: check the switch
    // for them, and with it staying open to watch the benchmark (a small
    // window costs such a machine nothing next to the game). Neither is
    // cleared here.
    if (app.install.engine || hasTxtDumpEngine(app.install.gamePath)) {
        for (const char* name : {"opt_txtdumps", "opt_watch"})
            if (app.view.has(name)) app.view.setValue(name, 1);
    }
    return true;
}

// The path file's bytes as they are now, or nothing when there is none.
std::optional<std::string> pathFileNow(App& app) {
    std::string content;
    if (!existsExact(app.install.appFolder, app.profile.pathFile) || !readFile(app.pathFilePath, content))
        return std::nullopt;
    return content;
}

// Puts the path file back as it was before a folder was stored that then
// failed the pak check, so the next start does not end the same way: the
// earlier bytes return, or the file goes when there was none.
void restorePathFile(App& app, const std::optional<std::string>& previous) {
    if (previous) writeFileAtomic(app.pathFilePath, *previous);
    else if (existsExact(app.install.appFolder, app.profile.pathFile)) removeFile(app.pathFilePath);
}

} // namespace

void startUp(App& app) {
    // 1. Only one instance at a time.
    if (app.platform.otherInstanceRunning()) {
        app.say("Already Running");
        app.end();
        return;
    }
    // 2. Fixed locations beside the program.
    app.pathFilePath = app.install.appFolder + app.profile.pathFile;
    app.slotPrefix = app.install.appFolder + "User Settings" + kSep + "save";
    // 3, 4. Slot 1's description and the slot list.
    showSlotDescription(app, 1);
    fillSlotList(app);
    // 5. The game folder: the path file, or discovery. An empty path file counts as missing.
    std::optional<std::string> gamePath;
    const std::optional<std::string> previousPathFile = pathFileNow(app);
    if (existsExact(app.install.appFolder, app.profile.pathFile)) gamePath = readPathFile(app.pathFilePath);
    const bool discovered = !gamePath;
    if (!gamePath) {
        bool trapped = false;
        if (!discoverGameFolder(app, trapped)) return;  // the program has ended
        // 6. Read back what discovery stored.
        gamePath = readPathFile(app.pathFilePath);
        if (!gamePath) {
            if (trapped) discoveryTrap(app);
            else app.end();
            return;
        }
    }
    // 6-9. Paths, version, demo pattern and demos. A folder found just now
    // that fails the pak check is not kept.
    if (!useGameFolder(app, *gamePath)) {
        if (discovered) restorePathFile(app, previousPathFile);
        return;
    }
    // 10. Results archive.
    fillResultsArchive(app);
    // 11.
    app.view.setText("ResultsText", "");
    // The About tab's link names from "links.ini".
    showLinkCaptions(app);
}

void overrideDemoVersion(App& app) {
    if (!app.profile.hasOverride) return;
    app.say(app.profile.overrideWarning);
    showDemos(app, true);
}

void relocateGame(App& app) {
    const std::optional<std::string> previousPathFile = pathFileNow(app);
    std::string folder;
    for (;;) {
        app.say(app.profile.locatePrompt);
        if (!locateGameExe(app, folder) || !stored(app, folder)) {
            discoveryTrap(app);
            return;
        }
        if (confirmGameFolder(app, folder, false)) break;
    }
    if (!stored(app, folder)) {
        discoveryTrap(app);
        return;
    }
    std::optional<std::string> gamePath = readPathFile(app.pathFilePath);
    if (!gamePath) {
        discoveryTrap(app);
        return;
    }
    // A folder that fails the pak check is not kept: the previous one stays.
    if (!useGameFolder(app, *gamePath)) restorePathFile(app, previousPathFile);
}

} // namespace dv
