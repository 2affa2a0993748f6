/*
 * Shows a text document in the desktop's viewer, else in the program's own viewer, else explains
 * why not; addresses go to the desktop's handler.
 */
#include "ui/TextDocuments.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace dv {

bool openTextDocument(App& app, const std::string& path, const std::string& what) {
    if (app.platform.startProgram("notepad.exe " + path, app.install.appFolder)) return true;
    // No program on the desktop opens it: show it here instead.
    std::string text;
    if (!readFile(path, text)) {
        std::string folder;
        // It counts as missing only when a folder can be taken from the path and the name is not
        // in it; otherwise the message says it could not be opened.
        bool missing = folderOf(path, folder) && !existsExact(withTrailingSep(folder), fileNameOf(path));
        app.say(what + (missing ? " could not be found." : " could not be opened."));
        return false;
    }
    app.platform.showText(app.profile.appTitle + " - " + fileNameOf(path), path, text);
    return true;
}

void openAddress(App& app, const std::string& address) {
    if (!app.platform.shellOpen(address))
        app.say("The address " + address + " could not be opened: no program on this computer opens it.");
}

} // namespace dv
