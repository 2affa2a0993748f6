/*
 * Lays out save slots from the choice catalogue. buildFields gives every stored choice its value
 * line, and slotFields builds that list once on first use and shares it. encodeSlot fills a
 * fixed-length vector of lines from a SettingsModel at those lines, and decodeSlot reads the
 * values back from the same positions. encodeSlotNumber and parseLeadingNumber write and read
 * slider and demo index numbers.
 */
#include "settings/SaveSlotFormat.h"

#include <algorithm>
#include <climits>

namespace dv {

namespace {

std::vector<SlotField> buildFields() {
    std::vector<SlotField> pairs, spare;
    for (const Choice& c : choices()) {
        if (c.slotEncoding == SlotEncoding::None) continue;
        if (c.slotEncoding == SlotEncoding::SpareLineFlag || c.slotEncoding == SlotEncoding::SpareLineText) {
            spare.push_back({"", c.name, c.slotEncoding, c.otherChoice, c.spareLine});
        } else {
            // Pair k: its label on line 3 + 2k, its value on the line after.
            pairs.push_back({c.slotLabel, c.name, c.slotEncoding, c.otherChoice, 4 + 2 * pairs.size()});
        }
    }
    // Spare-line fields go after the pairs, so the list stays in file order.
    pairs.insert(pairs.end(), spare.begin(), spare.end());
    return pairs;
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
    // A negative index is stored as 0.
    case SlotEncoding::DemoIndex: return std::to_string(m.demoIndex < 0 ? 0 : m.demoIndex);
    case SlotEncoding::SpareLineFlag: return m.on(f.control) ? "1" : "";
    case SlotEncoding::SpareLineText: {
        std::string text = oneLine(m.text(f.control));
        // For example, an unchanged size list leaves its spare line empty.
        return text == choice(f.control).startText ? "" : text;
    }
    case SlotEncoding::None: break;
    }
    return {};
}

} // namespace

const std::vector<SlotField>& slotFields() {
    static const std::vector<SlotField> fields = buildFields();
    return fields;
}

std::string encodeSlotNumber(int value) {
    // The minus sign takes the leading blank's place: -5 gives "-5 ".
    if (value < 0) return std::to_string(value) + " ";
    return " " + std::to_string(value) + " ";
}

int parseLeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long whole = 0;
    // Clamping at INT_MAX + 1 keeps the sum bounded and still lets "-2147483648" reach INT_MIN
    // exactly.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        whole = std::min<long long>(whole * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    // A fraction rounds to the nearest integer, halves to the even one.
    if (i < text.size() && text[i] == '.') {
        std::string frac;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) frac += text[i];
        if (!frac.empty()) {
            // `half` is true only for a fraction of exactly five tenths, such as ".5" or ".500".
            bool half = frac[0] == '5' && frac.find_first_not_of('0', 1) == std::string::npos;
            // Rounding is applied before the sign: "2.5" gives 2, "3.5" gives 4, "2.51" gives 3,
            // and "-2.5" gives -2.
            if (frac[0] > '5' || (frac[0] == '5' && !half) || (half && whole % 2 == 1)) ++whole;
        }
    }
    if (negative) whole = -whole;
    // For example, "99999999999" clamps at INT_MAX + 1 and returns INT_MAX, and its negative
    // returns INT_MIN.
    if (whole > INT_MAX) return INT_MAX;
    if (whole < INT_MIN) return INT_MIN;
    return static_cast<int>(whole);
}

int slotNumberOf(const std::string& selectText) {
    if (selectText.empty()) return 0;
    char c = selectText.back();
    // "Save File #3" gives 3, while a text ending in "0" or a letter gives 0.
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

std::vector<std::string> encodeSlot(const SettingsModel& settings, const std::string& selectText,
                                    const std::string& description) {
    // Lines that no field or rule fills stay empty.
    std::vector<std::string> lines(kSlotLineCount);
    lines[0] = oneLine(selectText);
    lines[1] = oneLine(description);
    for (const SlotField& f : slotFields()) {
        // The label sits on the line just before the value; spare-line fields have no label.
        if (!f.label.empty()) lines[f.valueLine - 2] = f.label;
        lines[f.valueLine - 1] = encodeValue(f, settings);
    }
    lines[kSlotRuleLine - 1] = std::string(18, '-');
    return lines;
}

std::vector<SlotValue> decodeSlot(const std::vector<std::string>& lines) {
    std::vector<SlotValue> values;
    for (const SlotField& f : slotFields()) {
        // A spare line past the end of a short file reads as empty.
        std::string line = f.valueLine <= lines.size() ? lines[f.valueLine - 1] : std::string();
        int number = 0;
        if (f.encoding == SlotEncoding::Number || f.encoding == SlotEncoding::DemoIndex)
            number = parseLeadingNumber(line);
        // `&f` points into the static field list, so it stays valid after the call returns.
        values.push_back({&f, line, number});
    }
    return values;
}

} // namespace dv
