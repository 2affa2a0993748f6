/*
 * Builds, once, the table that ties each window control and event to a command, and looks commands
 * up in it. Most rows pair a control with a named command. The About tab's link labels and
 * pictures share one command, which is given the control's own name. commandFor scans the table in
 * order, so the first row matching both the event and the control wins.
 */
#include "ui/Bindings.h"

#include "ui/HelpCommands.h"
#include "ui/MaintenanceCommands.h"
#include "ui/ResultsCommands.h"
#include "ui/RunCommands.h"
#include "ui/SettingsCommands.h"
#include "ui/StartupCommands.h"
#include "ui/SpreadsheetCommands.h"
#include "ui/WatchCommands.h"

namespace dv {

namespace {

Binding click(const char* control, Command command) { return {control, Event::Click, std::move(command)}; }

Binding aboutLink(const char* control) {
    // The name is copied into the lambda, so the command does not depend on the lifetime of the
    // string literal it came from.
    return {control, Event::Click, [c = std::string(control)](App& app) { openAboutLink(app, c); }};
}

std::vector<Binding> makeBindings() {
    return {
        // Start-up and the game folder.
        click("override", overrideDemoVersion),
        click("UpdateQ3Loc", relocateGame),
        // Settings and the save slots.
        {"HScroll3", Event::Change, mirrorSoundVolume},
        {"HScroll4", Event::Change, mirrorMusicVolume},
        click("SSTab1", closeSpreadsheetPanel),
        click("BACKFROMEXEL", closeSpreadsheetPanel),
        click("Save", saveSlot),
        click("Load", loadSlot),
        click("Save_Select", showSlotChoice),
        // The benchmark.
        click("RUN", runBenchmark),
        click("WatchStop", stopWatchedGame),
        // Results.
        click("MakeResults", generateResults),
        click("Combo_Results", showArchivedReport),
        click("open_results", openArchivedReport),
        click("resultopen", openNewReport),
        click("Compare", openComparison),
        // The spreadsheet.
        click("Excel", locateSpreadsheetProgram),
        click("RefindExcelPath", pickSpreadsheetProgramAgain),
        click("GenerateEXCEL", exportToSpreadsheet),
        // Maintenance.
        click("restoreconfig", restoreChosenConfig),
        click("removedvlfiles", removeBenchmarkFiles),
        // Help and links.
        click("Command1", openGuide),
        click("Command2", openVersionHelp),
        click("demohelp", openDemoHelp),
        aboutLink("Label8"),
        aboutLink("Label11"),
        aboutLink("Label12"),
        aboutLink("Label13"),
        aboutLink("Label23"),
        aboutLink("Label29"),
        aboutLink("Picture1"),
        aboutLink("Picture2"),
    };
}

} // namespace

// Built on the first call, through a function-local static, and kept for the program's life, so
// pointers into it stay valid.
const std::vector<Binding>& bindings() {
    static const std::vector<Binding> table = makeBindings();
    return table;
}

const Command* commandFor(const std::string& control, Event event) {
    // This is a linear scan. An unknown control, or an event that has no row for that control,
    // ends with nullptr.
    for (const Binding& b : bindings())
        if (b.event == event && b.control == control) return &b.command;
    return nullptr;
}

} // namespace dv
