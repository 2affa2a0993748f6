#include "run/DetailPreset.h"

namespace dv {

const std::vector<DetailPreset>& detailPresets() {
    static const std::vector<DetailPreset> p = {
        {DetailPresetId::Normal, "Check_lo", "dvl_lo.cfg", "dvl_cont_lo.cfg", ".lo", "lo", "Normal"},
        {DetailPresetId::High, "Check_hi", "dvl_hi.cfg", "dvl_cont_hi.cfg", ".hi", "hi", "High"},
        {DetailPresetId::Maximum, "Check_max", "dvl_max.cfg", "dvl_cont_max.cfg", ".max", "ax", "Maximum"},
        {DetailPresetId::Custom, "Check_custom", "dvl_custom.cfg", "dvl_cont_custom.cfg", ".cus", "us", "Custom"},
    };
    return p;
}

const DetailPreset& detailPreset(DetailPresetId id) { return detailPresets()[static_cast<std::size_t>(id)]; }

} // namespace dv
