// Three buttons open the help documents shipped beside the program in Notepad
// (off Windows, the desktop's text viewer); the link labels and pictures open
// the addresses of the links file.
#include "ui/HelpCommands.h"

#include "help/HelpDocuments.h"
#include "help/LinksFile.h"

namespace dv {

namespace {

// A document that cannot be opened is left to the viewer to report; the
// program itself shows nothing.
void openHelpDocument(App& app, const std::string& document) {
    const std::string& folder = app.install.appFolder;
    app.platform.startProgram("notepad.exe " + folder + document, folder);
}

LinksFile readLinks(const App& app) { return LinksFile::read(app.install.appFolder + kLinksFileName); }

} // namespace

void showLinkCaptions(App& app) {
    LinksFile links = readLinks(app);
    for (const char* control : kLinkLabels) {
        std::string name = links.name(app.profile.id, control);
        if (!name.empty() && app.view.has(control)) app.view.setText(control, name);
    }
}

void openGuide(App& app) { openHelpDocument(app, kGuideDocument); }

void openVersionHelp(App& app) {
    // The button exists only in the Quake III Arena edition.
    if (app.view.has("Command2")) openHelpDocument(app, kVersionHelpDocument);
}

void openDemoHelp(App& app) { openHelpDocument(app, kDemoHelpDocument); }

void openAboutLink(App& app, const std::string& control) {
    std::string target = resolveLinkAddress(readLinks(app).address(app.profile.id, control), app.install.appFolder);
    if (!target.empty()) app.platform.shellOpen(target);
}

} // namespace dv
