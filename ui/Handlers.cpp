/*
 * Maps control names to the window's handler functions, with one lookup for clicks and one for
 * slider changes. A null result means the control has no handler for that event.
 */
#include "ui/Handlers.h"

#include "ui/ResultsCommands.h"
#include "ui/SpreadsheetCommands.h"

namespace dv {

Handler clickHandler(const std::string& name) {
    // Built once, on the first call. The lookup is by exact, case-sensitive name.
    static const std::map<std::string, Handler> table = {
        {"override", override_Click},
        {"UpdateQ3Loc", UpdateQ3Loc_Click},
        {"SSTab1", SSTab1_Click},
        {"Save", Save_Click},
        {"Load", Load_Click},
        {"Save_Select", Save_Select_Click},
        {"RUN", RUN_Click},
        {"MakeResults", generateResults},
        {"Combo_Results", showArchivedReport},
        {"open_results", openArchivedReport},
        {"resultopen", openNewReport},
        {"Excel", locateSpreadsheetProgram},
        {"GenerateEXCEL", exportToSpreadsheet},
        {"BACKFROMEXEL", BACKFROMEXEL_Click},
        {"Compare", openComparison},
        {"restoreconfig", restoreconfig_Click},
        {"removedvlfiles", removedvlfiles_Click},
        {"Command1", Command1_Click},
        {"Command2", Command2_Click},
        {"demohelp", demohelp_Click},
        {"Label8", Label8_Click},
        {"Label11", Label11_Click},
        {"Label12", Label12_Click},
        {"Label13", Label13_Click},
        {"Label23", Label23_Click},
        {"Label29", Label29_Click},
        {"Picture1", Picture1_Click},
        {"Picture2", Picture2_Click},
    };
    // find is used rather than operator[], so a missing name neither inserts an entry nor fails on
    // the const map.
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

// Only the two volume sliders have change handlers. Every other name, including any click control,
// yields nullptr.
Handler changeHandler(const std::string& name) {
    if (name == "HScroll3") return HScroll3_Change;
    if (name == "HScroll4") return HScroll4_Change;
    return nullptr;
}

} // namespace dv
