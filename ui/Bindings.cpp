#include "ui/Bindings.h"

#include "ui/FrameTimeCommands.h"
#include "ui/Handlers.h"
#include "ui/HelpCommands.h"
#include "ui/MaintenanceCommands.h"
#include "ui/RunCommands.h"

namespace dv {

namespace {

Binding click(const char* control, Command command) { return {control, Event::Click, std::move(command)}; }

Binding aboutLink(const char* control) {
    return {control, Event::Click, [c = std::string(control)](App& app) { openAboutLink(app, c); }};
}

std::vector<Binding> makeBindings() {
    return {
        // Start-up and the game folder.
        click("override", override_Click),
        click("UpdateQ3Loc", UpdateQ3Loc_Click),
        // Settings and the save slots.
        {"HScroll3", Event::Change, HScroll3_Change},
        {"HScroll4", Event::Change, HScroll4_Change},
        click("SSTab1", SSTab1_Click),
        click("BACKFROMEXEL", BACKFROMEXEL_Click),
        click("Save", Save_Click),
        click("Load", Load_Click),
        click("Save_Select", Save_Select_Click),
        // The benchmark.
        click("RUN", runBenchmark),
        // Results.
        click("MakeResults", MakeResults_Click),
        click("Combo_Results", Combo_Results_Click),
        click("open_results", open_results_Click),
        click("resultopen", resultopen_Click),
        click("Compare", Compare_Click),
        click("FrameTimes", openFrameTimes),
        // The spreadsheet.
        click("Excel", Excel_Click),
        click("GenerateEXCEL", GenerateEXCEL_Click),
        click("RefindExcelPath", RefindExcelPath_Click),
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

const std::vector<Binding>& bindings() {
    static const std::vector<Binding> table = makeBindings();
    return table;
}

const Command* commandFor(const std::string& control, Event event) {
    for (const Binding& b : bindings())
        if (b.event == event && b.control == control) return &b.command;
    return nullptr;
}

} // namespace dv
