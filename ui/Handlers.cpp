#include "ui/Handlers.h"

namespace dv {

Handler clickHandler(const std::string& name) {
    static const std::map<std::string, Handler> table = {
        {"override", overrideDemoVersion},
        {"UpdateQ3Loc", relocateGame},
        {"SSTab1", closeSpreadsheetPanel},
        {"Save", saveSlot},
        {"Load", loadSlot},
        {"Save_Select", showSlotChoice},
        {"RUN", RUN_Click},
        {"MakeResults", MakeResults_Click},
        {"Combo_Results", Combo_Results_Click},
        {"open_results", open_results_Click},
        {"resultopen", resultopen_Click},
        {"Excel", Excel_Click},
        {"GenerateEXCEL", GenerateEXCEL_Click},
        {"BACKFROMEXEL", closeSpreadsheetPanel},
        {"RefindExcelPath", RefindExcelPath_Click},
        {"Compare", Compare_Click},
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
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

Handler changeHandler(const std::string& name) {
    if (name == "HScroll3") return mirrorSoundVolume;
    if (name == "HScroll4") return mirrorMusicVolume;
    return nullptr;
}

} // namespace dv
