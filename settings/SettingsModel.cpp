#include "settings/SettingsModel.h"

namespace dv {

const std::vector<Resolution>& resolutions() {
    static const std::vector<Resolution> r = {
        {0, "Check0", "320 x 240", "320x240", false},
        {1, "Check1", "400 x 300", "400x300", false},
        {2, "Check2", "512 x 384", "512x384", false},
        {3, "Check3", "640 x 480", "640x480", false},
        {4, "Check4", "800 x 600", "800x600", false},
        {5, "Check5", "960 x 720", "960x720", false},
        {6, "Check6", "1024 x 768", "1024x768", false},
        {7, "Check7", "1152 x 864", "1152x864", true},
        {8, "Check8", "1280 x 1024", "1280x1024", true},
        {9, "Check9", "1600 x 1200", "1600x1200", true},
        {10, "Check10", "2048 x 1536", "2048x1536", true},
        {11, "Check11", "856 x 480 (wide screen)", "856x480", true},
    };
    return r;
}

const std::vector<std::string>& checkBoxNames() {
    static const std::vector<std::string> n = {
        "Check0", "Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7",
        "Check8", "Check9", "Check10", "Check11", "Check_lo", "Check_hi", "Check_max",
        "Check_custom", "opt_dynamic", "opt_hqsky", "opt_gibs", "opt_blood", "dloop",
        "opt_txtdumps"};
    return n;
}

const std::vector<std::string>& optionNames() {
    static const std::vector<std::string> n = {
        "run1", "run2", "run3", "Texture_OFF", "Texture_ON", "opt_vertex", "opt_lightmap",
        "opt_color_32", "opt_color_16", "opt_texture_32", "opt_texture_16", "opt_text_0",
        "opt_text_1", "opt_text_2", "opt_text_3", "opt_geo_high", "opt_geo_mid", "opt_geo_low",
        "opt_bilinear", "opt_trilinear", "Hhz22", "Hhz11", "Option1", "ThreeDump"};
    return n;
}

const std::vector<std::string>& sliderNames() {
    static const std::vector<std::string> n = {"HScroll3", "HScroll4"};
    return n;
}

const std::vector<std::string>& textNames() {
    static const std::vector<std::string> n = {"BrassTime", "opt_hunkmegs", "Sound", "Music"};
    return n;
}

bool SettingsModel::on(const std::string& name) const { return value(name) != 0; }

int SettingsModel::value(const std::string& name) const {
    auto it = values.find(name);
    return it == values.end() ? 0 : it->second;
}

std::string SettingsModel::text(const std::string& name) const {
    auto it = texts.find(name);
    return it == texts.end() ? std::string() : it->second;
}

std::string SettingsModel::demo() const {
    if (demoIndex < 0 || demoIndex >= static_cast<int>(demos.size())) return {};
    return demos[static_cast<std::size_t>(demoIndex)];
}

SettingsModel SettingsModel::defaults() {
    SettingsModel m;
    for (const auto& n : checkBoxNames()) m.values[n] = 0;
    for (const auto& n : optionNames()) m.values[n] = 0;
    for (const char* n : {"Check3", "Check4", "Check6", "Check8", "Check9", "Check_lo", "Check_hi",
                          "Check_max", "opt_dynamic", "opt_hqsky", "opt_gibs", "opt_blood"})
        m.values[n] = 1;
    for (const char* n : {"run3", "Texture_OFF", "opt_lightmap", "opt_color_16", "opt_texture_16",
                          "opt_text_0", "opt_geo_high", "opt_bilinear", "Hhz11", "ThreeDump"})
        m.values[n] = 1;
    m.values["HScroll3"] = 0;
    m.values["HScroll4"] = 0;
    m.texts["BrassTime"] = "1250";
    m.texts["opt_hunkmegs"] = "56";
    m.texts["Sound"] = "0";
    m.texts["Music"] = "0";
    return m;
}

SettingsModel readSettings(const FormView& view) {
    SettingsModel m;
    for (const auto& n : checkBoxNames())
        if (view.has(n)) m.values[n] = view.value(n);
    for (const auto& n : optionNames())
        if (view.has(n)) m.values[n] = view.value(n);
    for (const auto& n : sliderNames())
        if (view.has(n)) m.values[n] = view.value(n);
    for (const auto& n : textNames())
        if (view.has(n)) m.texts[n] = view.text(n);
    if (view.has("DemoList")) {
        int count = view.itemCount("DemoList");
        for (int i = 0; i < count; ++i) m.demos.push_back(view.item("DemoList", i));
        m.demoIndex = view.selectedIndex("DemoList");
    }
    return m;
}

} // namespace dv
