#include "settings/SaveSlotFormat.h"

#include <algorithm>
#include <climits>

namespace dv {

namespace {

std::string dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

std::vector<SlotField> buildFields() {
    std::vector<SlotField> f;
    for (int i = 0; i <= 11; ++i)
        f.push_back({dashes(16) + "Resolution " + std::to_string(i), "Check" + std::to_string(i),
                     SlotEncoding::CheckBox});
    const std::string d20 = dashes(20), d25 = dashes(25);
    f.push_back({d20 + "Config LO/Normal", "Check_lo", SlotEncoding::CheckBox});
    f.push_back({d20 + "Config HIGH", "Check_hi", SlotEncoding::CheckBox});
    f.push_back({d20 + "Config MAX", "Check_max", SlotEncoding::CheckBox});
    f.push_back({d20 + "Config CUSTOM", "Check_custom", SlotEncoding::CheckBox});
    f.push_back({d25 + "RUN 1 TIME", "run1", SlotEncoding::Option});
    f.push_back({d25 + "RUN 2 TIME2", "run2", SlotEncoding::Option});
    // The third run option has always carried this label; loading reads by position.
    f.push_back({d25 + "RUN 1 TIME2", "run3", SlotEncoding::Option});
    f.push_back({d25 + "SELECTED DEMO NUMBER", "DemoList", SlotEncoding::DemoIndex});
    f.push_back({d25 + "COLOR BITS", "opt_color_16", SlotEncoding::Option, "opt_color_32"});
    f.push_back({d25 + "TEXTURE BITS", "opt_texture_16", SlotEncoding::Option, "opt_texture_32"});
    f.push_back({dashes(26) + "TEXTURE DETAIL LO", "opt_text_3", SlotEncoding::Option});
    f.push_back({d25 + "TEXTURE DETAIL MID", "opt_text_2", SlotEncoding::Option});
    f.push_back({d25 + "TEXTURE DETAIL HIGH", "opt_text_1", SlotEncoding::Option});
    f.push_back({d25 + "TEXTURE DETAIL MAX", "opt_text_0", SlotEncoding::Option});
    f.push_back({d25 + "GEO DETAIL LO", "opt_geo_low", SlotEncoding::Option});
    f.push_back({d25 + "GEO DETAIL MID", "opt_geo_mid", SlotEncoding::Option});
    f.push_back({d25 + "GEO DETAIL HIGH", "opt_geo_high", SlotEncoding::Option});
    f.push_back({d25 + "FILTER BILINEAR", "opt_bilinear", SlotEncoding::Option});
    f.push_back({d25 + "FILTER TRILINEAR", "opt_trilinear", SlotEncoding::Option});
    f.push_back({d25 + "BRASS TIME", "BrassTime", SlotEncoding::Text});
    f.push_back({d25 + "HIGH QUALITY SKY", "opt_hqsky", SlotEncoding::CheckBox});
    f.push_back({d25 + "HUNK MEGS", "opt_hunkmegs", SlotEncoding::Text});
    f.push_back({d25 + "DRAW BLOOD", "opt_blood", SlotEncoding::CheckBox});
    f.push_back({d25 + "DRAW GIBS", "opt_gibs", SlotEncoding::CheckBox});
    f.push_back({d25 + "LIGHTING: VERTEX", "opt_vertex", SlotEncoding::Option});
    f.push_back({d25 + "LIGHTING: LIGHTMAP", "opt_lightmap", SlotEncoding::Option});
    f.push_back({d25 + "DYNAMIC LIGHTS", "opt_dynamic", SlotEncoding::CheckBox});
    f.push_back({d25 + "ONE RUN BEFORE CONDUMP", "Option1", SlotEncoding::Option});
    f.push_back({d25 + "THREE RUNS BEFORE CONDUMP", "ThreeDump", SlotEncoding::Option});
    f.push_back({d25 + "RUN BENCHMARKS IN A LOOP", "dloop", SlotEncoding::CheckBox});
    f.push_back({d25 + "SOUND VOLUME BAR", "HScroll3", SlotEncoding::Number});
    f.push_back({d25 + "MUSIC VOLUME BAR", "HScroll4", SlotEncoding::Number});
    f.push_back({d25 + "SOUND VOLUME BOX", "Sound", SlotEncoding::Text});
    f.push_back({d25 + "MUSIC VOLUME BOX", "Music", SlotEncoding::Text});
    f.push_back({d25 + "11 Khz", "Hhz11", SlotEncoding::Option});
    f.push_back({d25 + "22 Khz", "Hhz22", SlotEncoding::Option});
    f.push_back({d25 + "TEXTURE COMPRESSION ON", "Texture_ON", SlotEncoding::Option});
    f.push_back({d25 + "TEXTURE COMPRESSION OFF", "Texture_OFF", SlotEncoding::Option});
    return f;
}

// A value must stay on its own line: line breaks become blanks.
std::string oneLine(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

std::string encodeValue(const SlotField& f, const SettingsModel& m) {
    switch (f.encoding) {
    case SlotEncoding::CheckBox:
    case SlotEncoding::Option: return m.on(f.control) ? "1" : "0";
    case SlotEncoding::Text: return oneLine(m.text(f.control));
    case SlotEncoding::Number: return encodeSlotNumber(m.value(f.control));
    case SlotEncoding::DemoIndex: return std::to_string(m.demoIndex < 0 ? 0 : m.demoIndex);
    }
    return {};
}

} // namespace

const std::vector<SlotField>& slotFields() {
    static const std::vector<SlotField> fields = buildFields();
    return fields;
}

std::string encodeSlotNumber(int value) {
    if (value < 0) return std::to_string(value) + " ";
    return " " + std::to_string(value) + " ";
}

int parseLeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long whole = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        whole = std::min<long long>(whole * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    // A fraction rounds to the nearest integer, halves to the even one.
    if (i < text.size() && text[i] == '.') {
        std::string frac;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) frac += text[i];
        if (!frac.empty()) {
            bool half = frac[0] == '5' && frac.find_first_not_of('0', 1) == std::string::npos;
            if (frac[0] > '5' || (frac[0] == '5' && !half) || (half && whole % 2 == 1)) ++whole;
        }
    }
    if (negative) whole = -whole;
    if (whole > INT_MAX) return INT_MAX;
    if (whole < INT_MIN) return INT_MIN;
    return static_cast<int>(whole);
}

int slotNumberOf(const std::string& selectText) {
    if (selectText.empty()) return 0;
    char c = selectText.back();
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

std::vector<std::string> encodeSlot(const SettingsModel& settings, const std::string& selectText,
                                    const std::string& description) {
    std::vector<std::string> lines;
    lines.reserve(kSlotLineCount);
    lines.push_back(oneLine(selectText));
    lines.push_back(oneLine(description));
    for (const SlotField& f : slotFields()) {
        lines.push_back(f.label);
        lines.push_back(encodeValue(f, settings));
    }
    lines.push_back(std::string(18, '-'));
    while (lines.size() < kSlotLineCount) lines.emplace_back();
    // The .txt dump switch rides on the first of the spare lines; unchecked it
    // stays empty, so such files are the same as before the switch existed.
    if (settings.on(kSlotTxtDumpsControl)) lines[kSlotTxtDumpsLine - 1] = "1";
    return lines;
}

std::vector<SlotValue> decodeSlot(const std::vector<std::string>& lines) {
    std::vector<SlotValue> values;
    const auto& fields = slotFields();
    for (std::size_t k = 0; k < fields.size(); ++k) {
        std::size_t index = 3 + 2 * k;  // line 4 + 2k, counted from 0
        std::string line = index < lines.size() ? lines[index] : std::string();
        int number = 0;
        if (fields[k].encoding == SlotEncoding::Number || fields[k].encoding == SlotEncoding::DemoIndex)
            number = parseLeadingNumber(line);
        values.push_back({&fields[k], line, number});
    }
    return values;
}

bool slotTxtDumps(const std::vector<std::string>& lines) {
    return lines.size() >= kSlotTxtDumpsLine && lines[kSlotTxtDumpsLine - 1] == "1";
}

} // namespace dv
