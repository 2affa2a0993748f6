#include "results/ResultsArchive.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Utf8.h"
#include "results/RawDataArchive.h"

namespace dv {

void fillResultsArchive(App& app) {
    FormView& v = app.view;
    v.clearItems("Combo_Results");
    std::string folder = app.resultsFolder();
    std::vector<std::string> entries;
    for (const auto& name : listFiles(folder))
        if (isArchivedReportName(name)) entries.push_back(folder + name);  // not the raw data kept beside
    v.addItem("Combo_Results", kArchiveHeader);
    v.setText("Combo_Results", kArchiveHeader);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) v.addItem("Combo_Results", *it);
}

bool showReport(App& app, const std::string& path) {
    app.view.setText("ResultsText", "");
    std::vector<std::string> lines;
    if (!readLines(path, lines)) return false;
    std::string text;
    for (const auto& line : lines) text += "\r\n" + line;
    app.view.setText("ResultsText", text);
    return true;
}

ArchiveOutcome archiveReport(App& app, const std::string& workingPath, const std::string& reportName) {
    ArchiveOutcome out;
    std::string folder = app.resultsFolder();
    std::error_code ec;
    std::filesystem::create_directories(fsPath(folder), ec);
    std::string target = folder + reportName;
    if (ec) {
        out.error = "the folder " + folder + " could not be created (" + ec.message() + ")";
    } else if (!copyFile(workingPath, target, &out.error)) {
        if (out.error.empty()) out.error = "the copy failed";
    } else {
        out.archived = true;
    }
    out.path = out.archived ? target : workingPath;
    app.view.setText("resultsloc", out.path);
    app.view.setText("Combo_Results", out.path);
    fillResultsArchive(app);
    showReport(app, workingPath);
    return out;
}

} // namespace dv
