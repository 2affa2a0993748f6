// The About / Help tab: three buttons open the help documents shipped beside
// the program in Notepad (off Windows, the desktop's text viewer), and the
// link labels and pictures open the addresses of "links.ini".
#include "ui/HelpLinks.h"

#include <string>

#include "ui/Handlers.h"
#include "ui/LinksFile.h"

namespace dv {

namespace {

// A document that cannot be opened is left to the viewer to report; the
// program itself shows nothing.
void openHelpDocument(App& app, const std::string& document) {
    const std::string& folder = app.install.appFolder;
    app.platform.startProgram("notepad.exe " + folder + document, folder);
}

LinksFile readLinks(const App& app) { return LinksFile::read(app.install.appFolder + kLinksFileName); }

// A control without an entry, or with an address that is not allowed, does nothing.
void openLink(App& app, const std::string& control) {
    std::string target = resolveLinkAddress(readLinks(app).address(app.profile.id, control), app.install.appFolder);
    if (!target.empty()) app.platform.shellOpen(target);
}

} // namespace

void applyLinkCaptions(App& app) {
    LinksFile links = readLinks(app);
    for (const char* control : {"Label8", "Label11", "Label12", "Label13", "Label23", "Label29"}) {
        std::string name = links.name(app.profile.id, control);
        if (!name.empty() && app.view.has(control)) app.view.setText(control, name);
    }
}

void Command1_Click(App& app) { openHelpDocument(app, "Druvalo_Guide.txt"); }
void Command2_Click(App& app) {
    // The button exists only in the Quake III Arena edition.
    if (app.view.has("Command2")) openHelpDocument(app, "VersionHelp.txt");
}
void demohelp_Click(App& app) { openHelpDocument(app, "READ_ME.txt"); }

void Label8_Click(App& app) { openLink(app, "Label8"); }
void Label11_Click(App& app) { openLink(app, "Label11"); }
void Label12_Click(App& app) { openLink(app, "Label12"); }
void Label13_Click(App& app) { openLink(app, "Label13"); }
void Label23_Click(App& app) { openLink(app, "Label23"); }
void Label29_Click(App& app) { openLink(app, "Label29"); }
void Picture1_Click(App& app) { openLink(app, "Picture1"); }
void Picture2_Click(App& app) { openLink(app, "Picture2"); }

} // namespace dv
