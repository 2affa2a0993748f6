/*
 * Keeps a fixed list of control names for each tab's page, where some names belong to one edition
 * only. pageControls picks the tab's list and copies into a new vector every name that is either
 * in all editions or in the edition asked for. The lists are function-local statics, built on the
 * first call and kept for the rest of the program.
 */
#include "ui/qt/PageControls.h"

namespace dv {

namespace {

// A null onlyIn means every edition creates the control; otherwise only the edition whose name
// equals onlyIn does.
struct Named {
    const char* name;
    const char* onlyIn;  // the one edition that has the control, or none
};

// Maps a tab number to its list: 1 custom, 2 results, 3 advanced, 4 about. Any other number, zero
// or negative included, gets the empty list. Every list is static, so the reference returned stays
// valid after the call.
const std::vector<Named>& listed(int tab) {
    static const std::vector<Named> custom = {
        {"Label5", nullptr},        {"Frame17", nullptr},      {"opt_text_0", nullptr},   {"opt_text_1", nullptr},
        {"opt_text_2", nullptr},    {"opt_text_3", nullptr},   {"Frame18", nullptr},      {"opt_geo_high", nullptr},
        {"opt_geo_mid", nullptr},   {"opt_geo_low", nullptr},  {"Frame19", nullptr},      {"opt_bilinear", nullptr},
        {"opt_trilinear", nullptr}, {"Frame22", nullptr},      {"Texture_OFF", nullptr},  {"Texture_ON", nullptr},
        {"Label30", nullptr},       {"Frame13", nullptr},      {"Frame15", nullptr},      {"opt_color_32", nullptr},
        {"opt_color_16", nullptr},  {"Frame14", nullptr},      {"opt_texture_32", nullptr}, {"opt_texture_16", nullptr},
        {"Frame9", nullptr},        {"opt_dynamic", nullptr},  {"opt_vertex", nullptr},   {"opt_lightmap", nullptr},
        {"Frame12", nullptr},       {"opt_gibs", nullptr},     {"opt_blood", nullptr},    {"Frame10", nullptr},
        {"opt_hqsky", nullptr},     {"Frame11", nullptr},      {"BrassTime", nullptr},    {"opt_hunkmegs", nullptr},
        {"Frame21", nullptr},       {"Label10", nullptr},
    };
    static const std::vector<Named> results = {
        {"EXCELFRAME", nullptr},      {"GenerateEXCEL", nullptr}, {"ExcelNote", nullptr},   {"ExcelPathLabel", nullptr},
        {"ExcelPathTextBox", nullptr}, {"RefindExcelPath", nullptr}, {"BACKFROMEXEL", nullptr}, {"ExcelWarning", nullptr},
        {"MakeResults", nullptr},     {"Compare", nullptr},       {"FrameTimes", nullptr},  {"Excel", nullptr},
        {"resultsloc", nullptr},      {"resultopen", nullptr},    {"Combo_Results", nullptr}, {"open_results", nullptr},
        {"ResultsText", nullptr},
    };
    static const std::vector<Named> advanced = {
        {"SSTab2", nullptr},          {"SaveLoadFrame", nullptr}, {"Save_Select", nullptr},  {"DescriptionLabel", nullptr},
        {"save_text", nullptr},       {"Save", nullptr},          {"Load", nullptr},         {"Q3LocationLabel", nullptr},
        {"TEXT_BOX_Q3_Path", nullptr}, {"UpdateQ3Loc", nullptr},  {"Frame23", nullptr},      {"Label24", nullptr},
        {"Label26", nullptr},         {"HScroll3", nullptr},      {"Sound", nullptr},        {"Label25", nullptr},
        {"Label27", nullptr},         {"HScroll4", nullptr},      {"Music", nullptr},        {"Label28", nullptr},
        {"Hhz22", nullptr},           {"Hhz11", nullptr},         {"Frame5", nullptr},       {"Option1", nullptr},
        {"ThreeDump", nullptr},       {"Frame7", nullptr},        {"dloop", nullptr},        {"opt_txtdumps", nullptr},
        {"opt_watch", nullptr},       {"Label_watch_minutes", nullptr}, {"opt_watch_minutes", nullptr},
        {"opt_wide", nullptr},        {"opt_widelist", nullptr},  {"removedvlfiles", nullptr}, {"restoreconfig", nullptr},
    };
    // Only two entries in all four lists name an edition: Command2 belongs to "quake3" only and
    // Picture2 to "rtcw" only.
    static const std::vector<Named> about = {
        {"Command1", nullptr}, {"Command2", "quake3"}, {"demohelp", nullptr}, {"Label8", nullptr},
        {"Label11", nullptr},  {"Label12", nullptr},   {"Label13", nullptr},  {"Label23", nullptr},
        {"Label29", nullptr},  {"Picture1", nullptr},  {"Picture2", "rtcw"},
    };
    // Shared empty list for unknown tabs, so the caller gets no names rather than an error.
    static const std::vector<Named> none;
    switch (tab) {
    case 1: return custom;
    case 2: return results;
    case 3: return advanced;
    case 4: return about;
    default: return none;
    }
}

} // namespace

// Names come out in the listed order. For example, tab 4 with "rtcw" yields ten of the eleven
// names, dropping Command2; an edition matching neither name yields nine.
std::vector<std::string> pageControls(int tab, const std::string& edition) {
    std::vector<std::string> names;
    // edition == n.onlyIn compares the characters (std::string against const char*), not pointers,
    // and is reached only when onlyIn is not null.
    for (const Named& n : listed(tab))
        if (!n.onlyIn || edition == n.onlyIn) names.emplace_back(n.name);
    return names;
}

} // namespace dv
