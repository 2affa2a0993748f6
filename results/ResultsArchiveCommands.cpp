#include <string>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "results/ResultsArchive.h"
#include "ui/Handlers.h"

namespace dv {

namespace {

// Hands a report to the platform's text viewer ("notepad.exe PATH"); a
// report deleted since it was listed gets a message instead of an empty
// viewer.
void openInViewer(App& app, const std::string& path) {
    std::string folder;
    if (!folderOf(path, folder) || !existsExact(withTrailingSep(folder), fileNameOf(path))) {
        app.say("The report " + path + " could not be found: it may have been moved or deleted.");
        return;
    }
    if (!app.platform.startProgram("notepad.exe " + path, app.install.appFolder))
        app.say("The report " + path + " could not be opened.");
}

} // namespace

void Combo_Results_Click(App& app) {
    std::string path = app.view.text("Combo_Results");
    if (path == kArchiveHeader) return;
    if (!showReport(app, path))
        app.say("The report " + path + " could not be read: it may have been moved or deleted.");
}

void open_results_Click(App& app) {
    std::string path = app.view.text("Combo_Results");
    if (path == kArchiveHeader) return;
    openInViewer(app, path);
}

void resultopen_Click(App& app) {
    std::string path = app.view.text("resultsloc");
    if (path.empty()) return;
    openInViewer(app, path);
}

} // namespace dv
