#include "install/Discovery.h"

#include <vector>

#include "install/StartupSteps.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "ui/Handlers.h"

namespace dv {

namespace {

const std::string kCrLf = "\r\n";
const std::string kQ = "\"";

// Asks the user to confirm a folder; true only for Yes.
bool confirmGameFolder(App& app, const std::string& folder, bool atStartup) {
    MessageSpec m;
    m.text = confirmationText(app, folder, atStartup);
    m.title = "CONFIRM Q3 ARENA PATH";
    m.buttons = Buttons::YesNo;
    m.icon = Icon::Critical;
    m.defaultButton = Answer::No;
    m.helpFile = "DEMO.HLP";
    m.helpTopic = 1000;
    return app.platform.message(m) == Answer::Yes;
}

// Shows the locate dialog; false when cancelled or the name has no folder.
bool locateGameExe(App& app, std::string& folder) {
    std::string chosen = app.platform.openFile("DIALOG_Q3_FIND", app.profile.locateFilter, "");
    return folderOf(chosen, folder);
}

// The locate prompt after a refused folder at start-up, with the edition's
// hint where it has one.
void sayStartupLocatePrompt(App& app) {
    std::string prompt = app.profile.locatePrompt;
    if (!app.profile.locateHint.empty()) prompt += kCrLf + kCrLf + app.profile.locateHint;
    app.say(prompt);
}

std::string registryFolder(App& app) {
    RegistryValue v = app.platform.readRegistry(app.profile.registryKey, app.profile.registryValue);
    if (v.kind != RegistryValue::Kind::String || v.text.empty()) return {};
    // The stored text names the executable; its folder is the part before the last separator.
    std::string text = v.text;
#ifndef _WIN32
    // A Windows-shaped value is still cut at its last backslash.
    if (text.find('/') == std::string::npos && text.find('\\') != std::string::npos)
        return text.substr(0, text.rfind('\\'));
#endif
    std::string folder;
    if (!folderOf(text, folder)) return {};
    return folder;
}

} // namespace

std::string confirmationText(const App& app, const std::string& folder, bool atStartup) {
    if (app.profile.confirmNamesExe && atStartup)
        return "Is: " + kQ + folder + kSep + app.profile.gameExeShown + kQ + app.profile.startupQuestion + kCrLf +
               kCrLf + app.profile.shortNameNote;
    return "Is: " + kQ + folder + kSep + kQ + "  the correct path to Quake3?";
}

bool storeGameFolder(App& app, const std::string& folder) {
    return writeFileAtomic(app.pathFilePath, folder + kSep + "\r\n");
}

void discoveryTrap(App& app) {
    if (existsExact(app.install.appFolder, app.profile.pathFile)) removeFile(app.pathFilePath);
    app.end();
}

bool startupDiscovery(App& app, bool& trapped) {
    trapped = false;
    std::string folder = registryFolder(app);
    if (folder.empty()) {
        app.say(app.profile.registryMissFirstLine + kCrLf + kQ + app.profile.gameExeShown + kQ + "in the registry." +
                kCrLf + "  " + kCrLf + app.profile.locatePrompt);
    } else if (confirmGameFolder(app, folder, true)) {
        if (!storeGameFolder(app, folder)) {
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
        if (!locateGameExe(app, folder) || !storeGameFolder(app, folder)) {
            discoveryTrap(app);
            return false;
        }
        if (confirmGameFolder(app, folder, true)) return true;
        sayStartupLocatePrompt(app);
    }
}

void UpdateQ3Loc_Click(App& app) {
    std::string folder;
    for (;;) {
        app.say(app.profile.locatePrompt);
        if (!locateGameExe(app, folder) || !storeGameFolder(app, folder)) {
            discoveryTrap(app);
            return;
        }
        if (confirmGameFolder(app, folder, false)) break;
    }
    if (!storeGameFolder(app, folder)) {
        discoveryTrap(app);
        return;
    }
    std::string gamePath;
    if (!readPathFile(app, gamePath)) {
        discoveryTrap(app);
        return;
    }
    useGameFolder(app, gamePath);
}

} // namespace dv
