#include "settings/Choices.h"

#include <map>
#include <stdexcept>

namespace dv {

namespace {

std::string dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

Choice checkBox(const std::string& name, int start, const std::string& label) {
    return {.name = name, .kind = ChoiceKind::CheckBox, .start = start, .slotLabel = label,
            .slotEncoding = SlotEncoding::CheckBox};
}

Choice option(const std::string& name, const std::string& group, int start, const std::string& label,
              const std::string& otherChoice = {}) {
    return {.name = name, .kind = ChoiceKind::Option, .group = group, .start = start, .slotLabel = label,
            .slotEncoding = label.empty() ? SlotEncoding::None : SlotEncoding::Option, .otherChoice = otherChoice};
}

Choice slider(const std::string& name, int start, const std::string& label) {
    return {.name = name, .kind = ChoiceKind::Slider, .start = start, .slotLabel = label,
            .slotEncoding = SlotEncoding::Number};
}

Choice textBox(const std::string& name, const std::string& startText, const std::string& label, int digitLimit = 0) {
    return {.name = name, .kind = ChoiceKind::Text, .startText = startText, .slotLabel = label,
            .slotEncoding = SlotEncoding::Text, .digitLimit = digitLimit};
}

std::vector<Choice> buildChoices() {
    std::vector<Choice> c;
    for (const Resolution& r : resolutions())
        c.push_back(checkBox(r.control, r.checkedAtStart ? 1 : 0, dashes(16) + "Resolution " + std::to_string(r.mode)));
    const std::string d20 = dashes(20), d25 = dashes(25);
    c.push_back(checkBox("Check_lo", 1, d20 + "Config LO/Normal"));
    c.push_back(checkBox("Check_hi", 1, d20 + "Config HIGH"));
    c.push_back(checkBox("Check_max", 1, d20 + "Config MAX"));
    c.push_back(checkBox("Check_custom", 0, d20 + "Config CUSTOM"));
    c.push_back(option("run1", "Times_Frame", 0, d25 + "RUN 1 TIME"));
    c.push_back(option("run2", "Times_Frame", 0, d25 + "RUN 2 TIME2"));
    // The third run option has always carried this label; loading reads by position.
    c.push_back(option("run3", "Times_Frame", 1, d25 + "RUN 1 TIME2"));
    c.push_back({.name = "DemoList", .kind = ChoiceKind::DemoList, .slotLabel = d25 + "SELECTED DEMO NUMBER",
                 .slotEncoding = SlotEncoding::DemoIndex});
    // The colour and texture depth groups store only their 16-bit option.
    c.push_back(option("opt_color_16", "Frame15", 1, d25 + "COLOR BITS", "opt_color_32"));
    c.push_back(option("opt_color_32", "Frame15", 0, ""));
    c.push_back(option("opt_texture_16", "Frame14", 1, d25 + "TEXTURE BITS", "opt_texture_32"));
    c.push_back(option("opt_texture_32", "Frame14", 0, ""));
    c.push_back(option("opt_text_3", "Frame17", 0, dashes(26) + "TEXTURE DETAIL LO"));
    c.push_back(option("opt_text_2", "Frame17", 0, d25 + "TEXTURE DETAIL MID"));
    c.push_back(option("opt_text_1", "Frame17", 0, d25 + "TEXTURE DETAIL HIGH"));
    c.push_back(option("opt_text_0", "Frame17", 1, d25 + "TEXTURE DETAIL MAX"));
    c.push_back(option("opt_geo_low", "Frame18", 0, d25 + "GEO DETAIL LO"));
    c.push_back(option("opt_geo_mid", "Frame18", 0, d25 + "GEO DETAIL MID"));
    c.push_back(option("opt_geo_high", "Frame18", 1, d25 + "GEO DETAIL HIGH"));
    c.push_back(option("opt_bilinear", "Frame19", 1, d25 + "FILTER BILINEAR"));
    c.push_back(option("opt_trilinear", "Frame19", 0, d25 + "FILTER TRILINEAR"));
    c.push_back(textBox("BrassTime", "1250", d25 + "BRASS TIME", 4));
    c.push_back(checkBox("opt_hqsky", 1, d25 + "HIGH QUALITY SKY"));
    c.push_back(textBox("opt_hunkmegs", "56", d25 + "HUNK MEGS", 3));
    c.push_back(checkBox("opt_blood", 1, d25 + "DRAW BLOOD"));
    c.push_back(checkBox("opt_gibs", 1, d25 + "DRAW GIBS"));
    c.push_back(option("opt_vertex", "Frame9", 0, d25 + "LIGHTING: VERTEX"));
    c.push_back(option("opt_lightmap", "Frame9", 1, d25 + "LIGHTING: LIGHTMAP"));
    c.push_back(checkBox("opt_dynamic", 1, d25 + "DYNAMIC LIGHTS"));
    c.push_back(option("Option1", "Frame5", 0, d25 + "ONE RUN BEFORE CONDUMP"));
    c.push_back(option("ThreeDump", "Frame5", 1, d25 + "THREE RUNS BEFORE CONDUMP"));
    c.push_back(checkBox("dloop", 0, d25 + "RUN BENCHMARKS IN A LOOP"));
    c.push_back(slider("HScroll3", 0, d25 + "SOUND VOLUME BAR"));
    c.push_back(slider("HScroll4", 0, d25 + "MUSIC VOLUME BAR"));
    // The volume boxes show their bars' values and are stored as they stand.
    c.push_back(textBox("Sound", "0", d25 + "SOUND VOLUME BOX"));
    c.push_back(textBox("Music", "0", d25 + "MUSIC VOLUME BOX"));
    c.push_back(option("Hhz11", "Frame23", 1, d25 + "11 Khz"));
    c.push_back(option("Hhz22", "Frame23", 0, d25 + "22 Khz"));
    c.push_back(option("Texture_ON", "Frame22", 0, d25 + "TEXTURE COMPRESSION ON"));
    c.push_back(option("Texture_OFF", "Frame22", 1, d25 + "TEXTURE COMPRESSION OFF"));
    // Added after the slot layout was fixed: it rides on the first spare line,
    // which stays empty while unchecked, so such files are the same as before.
    c.push_back({.name = "opt_txtdumps", .kind = ChoiceKind::CheckBox, .start = 0,
                 .slotEncoding = SlotEncoding::SpareLineFlag, .spareLine = 104});
    // Staying open to watch the benchmark rides on the next spare line the same way.
    c.push_back({.name = "opt_watch", .kind = ChoiceKind::CheckBox, .start = 0,
                 .slotEncoding = SlotEncoding::SpareLineFlag, .spareLine = 105});
    // Minutes without a new console dump before the watch asks whether the game
    // is stuck; not stored in the save slots.
    c.push_back({.name = "opt_watch_minutes", .kind = ChoiceKind::Text, .startText = "5", .digitLimit = 2});
    // Screen sizes beyond the twelve boxes, for engines that take any size
    // (r_mode -1). They keep later spare lines, empty while unchecked and
    // while the list is the one offered at first, so such files stay as before.
    c.push_back({.name = "opt_wide", .kind = ChoiceKind::CheckBox, .start = 0,
                 .slotEncoding = SlotEncoding::SpareLineFlag, .spareLine = 106});
    c.push_back({.name = "opt_widelist", .kind = ChoiceKind::Text, .startText = kDefaultExtraSizes,
                 .slotEncoding = SlotEncoding::SpareLineText, .spareLine = 107});
    return c;
}

} // namespace

const std::vector<Resolution>& resolutions() {
    static const std::vector<Resolution> r = {
        // mode, control, caption, report name, red, checked at start
        {0, "Check0", "320 x 240", "320x240", false, false},
        {1, "Check1", "400 x 300", "400x300", false, false},
        {2, "Check2", "512 x 384", "512x384", false, false},
        {3, "Check3", "640 x 480", "640x480", false, true},
        {4, "Check4", "800 x 600", "800x600", false, true},
        {5, "Check5", "960 x 720", "960x720", false, false},
        {6, "Check6", "1024 x 768", "1024x768", false, true},
        {7, "Check7", "1152 x 864", "1152x864", true, false},
        {8, "Check8", "1280 x 1024", "1280x1024", true, true},
        {9, "Check9", "1600 x 1200", "1600x1200", true, true},
        {10, "Check10", "2048 x 1536", "2048x1536", true, false},
        {11, "Check11", "856 x 480 (wide screen)", "856x480", true, false},
    };
    return r;
}

const std::vector<Choice>& choices() {
    static const std::vector<Choice> c = buildChoices();
    return c;
}

const Choice* findChoice(const std::string& name) {
    static const std::map<std::string, const Choice*> byName = [] {
        std::map<std::string, const Choice*> m;
        for (const Choice& c : choices()) m[c.name] = &c;
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const Choice& choice(const std::string& name) {
    if (const Choice* c = findChoice(name)) return *c;
    throw std::out_of_range("no choice control named " + name);
}

} // namespace dv
