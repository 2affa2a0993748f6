#include <string>
#include <vector>

#include "install/Discovery.h"
#include "install/EngineDetection.h"
#include "install/StartupSteps.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "settings/SaveSlots.h"
#include "ui/Handlers.h"
#include "ui/HelpCommands.h"
#include "ui/ResultsCommands.h"

namespace dv {

void detectGameVersion(App& app) {
    GameInstall& gi = app.install;
    if (app.profile.demoVersions.empty()) {
        gi.versionText = "n/a";
        gi.demoPattern = "n/a";
        return;
    }
    for (const auto& row : app.profile.demoVersions) {
        auto names = listFiles(gi.dataPath + row.pattern);
        std::string first = names.empty() ? std::string() : names.front();
        if (first == row.fileName) {
            gi.versionText = row.versionText;
            gi.demoPattern = row.demoPattern;
            return;
        }
    }
    app.say(app.profile.noPakMessage);
    app.end();
}

namespace {

// Fills DemoList with the edition's built-in demos for the detected pattern
// (none for RTCW), then the demo files matching `filePattern` ("" lists every
// file), and selects the first entry.
void listDemos(App& app, const std::string& filePattern) {
    FormView& v = app.view;
    v.clearItems("DemoList");
    for (const auto& d : app.profile.builtInDemos(app.install.demoPattern)) v.addItem("DemoList", d);
    for (const auto& n : listFiles(app.install.demosPath + filePattern)) v.addItem("DemoList", n);
    if (v.itemCount("DemoList") > 0) v.setSelectedIndex("DemoList", 0);
}

} // namespace

void fillDemoList(App& app) {
    bool matchPattern = app.profile.demoListing == DemoListing::MatchPattern;
    listDemos(app, matchPattern ? app.install.demoPattern : std::string());
}

void setGamePath(App& app, const std::string& gamePath) {
    GameInstall& gi = app.install;
    gi.gamePath = gamePath;
    gi.dataPath = gamePath + app.profile.dataFolder;
    gi.demosPath = gi.dataPath + "demos" + kSep;
    gi.gameDrive = gamePath.substr(0, 1);
    showInDisabledBox(app.view, "TEXT_BOX_Q3_Path", gamePath);
}

void showVersion(App& app) {
    showInDisabledBox(app.view, "TEXT_BOX_Q3_Version", app.install.versionText);
    showInDisabledBox(app.view, "TEXT_BOX_Available_Versions", app.install.demoPattern);
}

bool readPathFile(App& app, std::string& gamePath) {
    std::vector<std::string> lines;
    if (!readLines(app.pathFilePath, lines) || lines.empty() || lines.front().empty()) return false;
    gamePath = lines.front();
    return true;
}

bool useGameFolder(App& app, const std::string& gamePath) {
    setGamePath(app, gamePath);
    detectGameVersion(app);
    if (app.ended) return false;
    showVersion(app);
    fillDemoList(app);
    applyEngineDefaults(app);
    return true;
}

void Form_Load(App& app) {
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
    std::string gamePath;
    bool trapped = false;
    if (!(existsExact(app.install.appFolder, app.profile.pathFile) && readPathFile(app, gamePath))) {
        if (!startupDiscovery(app, trapped)) return;  // the program has ended
        // 6. Read back what discovery stored.
        if (!readPathFile(app, gamePath)) {
            if (trapped) discoveryTrap(app);
            else app.end();
            return;
        }
    }
    // 6-9. Paths, version, demo pattern and demos.
    if (!useGameFolder(app, gamePath)) return;
    // 10. Results archive.
    fillResultsArchive(app);
    // 11.
    app.view.setText("ResultsText", "");
    // The About tab's link names from "links.ini".
    showLinkCaptions(app);
}

void override_Click(App& app) {
    if (!app.profile.hasOverride) return;
    app.say(app.profile.overrideWarning);
    // Every file of the demos folder, whatever its demo version.
    listDemos(app, "");
}

} // namespace dv
