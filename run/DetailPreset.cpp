/*
 * Holds the fixed table of the four presets, built once on the first call, and looks one up by id.
 */
#include "run/DetailPreset.h"

namespace dv {

const std::vector<DetailPreset>& detailPresets() {
    static const std::vector<DetailPreset> p = {
        {DetailPresetId::Normal, "Check_lo", "dvl_lo.cfg", "dvl_cont_lo.cfg", ".lo", "lo", "Normal",
         "NORMAL Configuration File Settings:"},
        {DetailPresetId::High, "Check_hi", "dvl_hi.cfg", "dvl_cont_hi.cfg", ".hi", "hi", "High",
         "HIGH Configuration File Settings:"},
        {DetailPresetId::Maximum, "Check_max", "dvl_max.cfg", "dvl_cont_max.cfg", ".max", "ax", "Maximum",
         "MAX Configuration File Settings:"},
        {DetailPresetId::Custom, "Check_custom", "dvl_custom.cfg", "dvl_cont_custom.cfg", ".cus", "us", "Custom",
         "CUSTOM Configuration File Settings:"},
    };
    return p;
}

// Indexes by the enum's value, so the table's entries must stay in the enum's order: Normal, High,
// Maximum, Custom.
const DetailPreset& detailPreset(DetailPresetId id) { return detailPresets()[static_cast<std::size_t>(id)]; }

} // namespace dv
