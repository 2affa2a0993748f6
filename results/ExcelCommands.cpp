// The spreadsheet panel: locating the spreadsheet program and typing the
// results of the last benchmark into a new sheet.
#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "results/ExcelKeystrokes.h"
#include "results/ExcelPath.h"
#include "results/KeystrokeGrid.h"
#include "results/SetupRecord.h"
#include "results/XlsxWorkbook.h"
#include "ui/Handlers.h"

namespace dv {

namespace {

constexpr const char* kStopped = "Spreadsheet export stopped: ";

void showFrame(App& app) {
    if (app.view.has("EXCELFRAME")) app.view.setVisible("EXCELFRAME", true);
}

#ifndef _WIN32
std::string quotedWhenBlank(const std::string& path) {
    return path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
}

// The workbook's name: the result file name the run chose, with ".xlsx" in
// place of its extension. A name that is not a plain file name is not used.
std::string workbookName(const std::string& resultFileName) {
    std::string name = resultFileName;
    bool plain = isPlainFileName(name) && name.find_first_of("*?\"<>|") == std::string::npos;
    if (!plain) name = "dvl_results.txt";
    auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name + ".xlsx";
}

// Without a send-keys service the keys fill a sheet here, which is saved as a
// workbook in "User Results" and opened in the spreadsheet program.
bool deliverAsWorkbook(App& app, const ExcelKeystrokes& list, const std::string& program) {
    KeystrokeGrid grid;
    grid.play(list.keys);
    const std::string folder = app.resultsFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string book = folder + workbookName(list.resultFileName);
    std::string error;
    if (!writeXlsxWorkbook(book, grid.cells(), error)) {
        app.say(kStopped + std::string("the workbook ") + book + " could not be written (" + error + ").");
        return false;
    }
    if (!app.platform.startProgram(quotedWhenBlank(program) + " " + quotedWhenBlank(book), app.install.dataPath)) {
        app.say(kStopped + std::string("the spreadsheet program ") + program + " could not be started. The workbook is " +
                book + ".");
        return false;
    }
    return true;
}
#endif

} // namespace

void Excel_Click(App& app) {
    showFrame(app);
    std::string path;
    locateSpreadsheet(app, kLocateFromExcelButton, path);
}

void GenerateEXCEL_Click(App& app) {
    showFrame(app);
    std::string program;
    if (!locateSpreadsheet(app, kLocateFromGenerate, program)) return;

    const std::string& data = app.install.dataPath;
    if (!existsExact(data, kSetupRecordName)) {
        app.say("Error - No results found");
        return;
    }
    std::string error;
    if (!copyFile(data + app.profile.configBackup, data + app.profile.liveConfig, &error)) {
        app.say(kStopped + app.profile.configBackup + " could not be restored to " + app.profile.liveConfig + " (" +
                error + ").");
        return;
    }
    app.say(app.profile.configRestoredLine);

    ExcelKeystrokes list = buildExcelKeystrokes(data);
    if (list.keys.empty()) {  // a setup record that cannot be used: nothing to type, nothing to open
        app.say(kStopped + list.failure);
        return;
    }
#ifdef _WIN32
    if (!app.platform.startProgram(program, data)) {
        app.say(kStopped + std::string("the spreadsheet program ") + program + " could not be started.");
        return;
    }
    for (const auto& k : list.keys) app.platform.sendKeys(k.keys, k.wait);
#else
    // The keys still go to the platform's service, which may record them.
    for (const auto& k : list.keys) app.platform.sendKeys(k.keys, k.wait);
    if (!deliverAsWorkbook(app, list, program)) return;
#endif
    if (!list.failure.empty()) app.say(kStopped + list.failure);
}

// The path is kept until it stops being usable; this button has no action.
void RefindExcelPath_Click(App&) {}

} // namespace dv
