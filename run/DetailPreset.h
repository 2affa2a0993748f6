// The four detail presets, always in the order Normal, High, Maximum, Custom,
// with the fixed names each gives to its files and records, and the heading
// its section has in the results. RUN writes by these names; Generate Results
// and the spreadsheet export read by them.
#pragma once

#include <string>
#include <vector>

namespace dv {

enum class DetailPresetId { Normal, High, Maximum, Custom };

struct DetailPreset {
    DetailPresetId id;
    std::string checkBox;        // "Check_lo"
    std::string configFile;      // "dvl_lo.cfg"
    std::string continuation;    // "dvl_cont_lo.cfg"
    std::string dumpExtension;   // ".lo"
    std::string listSuffix;      // "lo": the last two characters of the extension
    std::string setupName;       // "Normal": the name in the setup record
    std::string reportHeading;   // "NORMAL Configuration File Settings:"
};

// Normal, High, Maximum, Custom.
const std::vector<DetailPreset>& detailPresets();
const DetailPreset& detailPreset(DetailPresetId id);

} // namespace dv
