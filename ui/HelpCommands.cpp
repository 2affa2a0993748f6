// Three buttons open the help documents shipped beside the program in Notepad
// (off Windows, the desktop's text viewer, or the program's own when the
// desktop has none); the link labels and pictures open the addresses of the
// links file.
#include "ui/HelpCommands.h"

#include "help/HelpDocuments.h"
#include "help/LinksFile.h"
#include "ui/TextDocuments.h"

namespace dv {

namespace {

void openHelpDocument(App& app, const std::string& document) {
    const std::string path = app.install.appFolder + document;
    openTextDocument(app, path, "The help document " + path);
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
    if (!target.empty()) openAddress(app, target);
}

} // namespace dv
