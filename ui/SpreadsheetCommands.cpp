#include "ui/SpreadsheetCommands.h"

#include <optional>
#include <string>

#include "platform/FileSystem.h"
#include "results/ExcelKeystrokes.h"
#include "results/ExcelPath.h"
#include "results/ResultsWorkbook.h"
#include "results/SetupRecord.h"
#include "run/GameConfigBackup.h"

namespace dv {

namespace {

constexpr const char* kStopped = "Spreadsheet export stopped: ";

void showFrame(App& app) {
    if (app.view.has("EXCELFRAME")) app.view.setVisible("EXCELFRAME", true);
}

void showPath(App& app, const std::string& path) {
    if (app.view.has("ExcelPathTextBox")) app.view.setText("ExcelPathTextBox", path);
}

// Finds the spreadsheet program: the stored path when it is accepted,
// otherwise the user picks one (asked again after a refused pick until the
// user gives up). A new path is stored for next time. The path found is
// shown in ExcelPathTextBox. Nothing when the user gave up.
// With `pickAgain` the stored path is not used and the first message is left
// out: the user asked to pick.
std::optional<std::string> locateSpreadsheet(App& app, const std::string& firstMessage, bool pickAgain = false) {
    const std::string& folder = app.install.appFolder;
    if (!pickAgain) {
        if (std::optional<std::string> stored = storedSpreadsheetPath(folder)) {
            showPath(app, *stored);
            return stored;
        }
    }
    for (;;) {
        if (!pickAgain) {
            MessageSpec first;
            first.text = firstMessage;
            first.title = app.profile.appTitle;
            app.platform.message(first);
        }

        std::string chosen = app.platform.openFile("CommonDialog3", spreadsheetLocateFilter(), "");
        // Cancelling a pick the user asked for is giving up, not a wrong pick.
        if (pickAgain && chosen.empty()) return std::nullopt;
        if (spreadsheetPathAccepted(chosen)) {
            if (std::optional<FileFailure> failure = storeSpreadsheetPath(folder, chosen))
                app.say("The spreadsheet program's path could not be saved in " + folder + failure->name + " (" +
                        failure->reason + "); it will be asked for again next time.");
            showPath(app, chosen);
            return chosen;
        }

        MessageSpec retry;
        retry.text = "The path you have selected is invalid, try agin?";
        retry.title = "INVALID EXCEL.EXE PATH";
        retry.buttons = Buttons::YesNo;
        retry.icon = Icon::Critical;
        retry.defaultButton = Answer::No;
        if (app.platform.message(retry) != Answer::Yes) return std::nullopt;
    }
}

#ifndef _WIN32
std::string quotedWhenBlank(const std::string& path) {
    return path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
}

// Without a send-keys service the keys fill a workbook in "User Results",
// which is opened in the spreadsheet program.
bool deliverAsWorkbook(App& app, const ExcelKeystrokes& list, const std::string& program) {
    WorkbookOutcome book = writeResultsWorkbook(list, app.resultsFolder());
    if (book.failure) {
        app.say(kStopped + std::string("the workbook ") + book.path + " could not be written (" +
                book.failure->reason + ").");
        return false;
    }
    if (!app.platform.startProgram(quotedWhenBlank(program) + " " + quotedWhenBlank(book.path),
                                   app.install.dataPath)) {
        app.say(kStopped + std::string("the spreadsheet program ") + program + " could not be started. The workbook is " +
                book.path + ".");
        return false;
    }
    return true;
}
#endif

} // namespace

void locateSpreadsheetProgram(App& app) {
    showFrame(app);
    locateSpreadsheet(app, kLocateFromExcelButton);
}

void pickSpreadsheetProgramAgain(App& app) {
    showFrame(app);
    if (!locateSpreadsheet(app, kLocateFromExcelButton, true)) {
        std::optional<std::string> stored = storedSpreadsheetPath(app.install.appFolder);
        app.say(stored ? "The spreadsheet program's path was not changed: " + *stored
                       : std::string("No spreadsheet program has been chosen."));
    }
}

void exportToSpreadsheet(App& app) {
    showFrame(app);
    std::optional<std::string> located = locateSpreadsheet(app, kLocateFromGenerate);
    if (!located) return;
    const std::string& program = *located;

    const std::string& data = app.install.dataPath;
    // Listed once for the record, the backup and every dump; restoring the
    // configuration writes only the configuration and its mark, no file
    // looked up here.
    const FolderIndex dataFolder(data);
    if (!dataFolder.existsExact(kSetupRecordName)) {
        app.say("Error - No results found");
        return;
    }
    // The setup record stays so that the results can still be generated; a
    // mark beside it says the user's configuration is back, so neither a later
    // export nor Generate Results puts the older backup over later edits.
    const GameProfile& p = app.profile;
    if (configAlreadyRestored(data)) {
        app.say(p.configBackup + " was already restored to " + p.liveConfig + " by an earlier export; " +
                p.liveConfig + " has been left as it is.");
    } else {
        ConfigRestore restored = restoreGameConfigKeepingRecord(p, dataFolder);
        if (restored.status != ConfigRestore::Status::Restored) {
            app.say(kStopped + p.configBackup + " could not be restored to " + p.liveConfig + " (" + restored.reason +
                    ").");
            return;
        }
        app.say(p.configRestoredLine);
    }

    ExcelKeystrokes list = buildExcelKeystrokes(dataFolder, app.platform.machine());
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

} // namespace dv
