// The layout of a settings save slot: 118 text lines, a label line and a value
// line for each of fifty choices, read back by line position only.
#pragma once

#include <string>
#include <vector>

#include "settings/SettingsModel.h"

namespace dv {

enum class SlotEncoding {
    CheckBox,   // "1" checked, "0" not
    Option,     // "1" selected, "0" not
    Text,       // the box's text as it stands
    Number,     // a slider value: " 5 " (sign blank, digits, blank)
    DemoIndex,  // position of the selected DemoList entry, "0" when none
};

struct SlotField {
    std::string label;    // the label line written before the value
    std::string control;  // the window control the value belongs to
    SlotEncoding encoding;
    // Option groups of two that store only one option: the option that is
    // selected when the stored one is not (empty for every other field).
    std::string otherChoice = {};
};

// The fifty stored choices in file order.
const std::vector<SlotField>& slotFields();

inline constexpr std::size_t kSlotLineCount = 118;
// A file shorter than this lacks some of the fifty values and cannot be loaded.
inline constexpr std::size_t kSlotMinLines = 102;
// Line (from 1) that keeps the .txt console dump switch: "1" or empty.
inline constexpr std::size_t kSlotTxtDumpsLine = 104;
inline constexpr const char* kSlotTxtDumpsControl = "opt_txtdumps";

// The whole slot file as lines: line 1 `selectText`, line 2 `description`,
// then the fifty label/value pairs, the closing rule and fifteen more lines.
// Line breaks inside a text become blanks, so every value keeps its line.
std::vector<std::string> encodeSlot(const SettingsModel& settings, const std::string& selectText,
                                    const std::string& description);

// One stored value as read back from a slot file.
struct SlotValue {
    const SlotField* field;
    std::string line;  // the value line as stored
    int number;        // Number and DemoIndex: the parsed leading number
};

// The fifty values of a slot file, in file order. `lines` must hold at least
// kSlotMinLines lines.
std::vector<SlotValue> decodeSlot(const std::vector<std::string>& lines);

// Whether a slot file's lines keep the .txt dump switch on.
bool slotTxtDumps(const std::vector<std::string>& lines);

// A slider value as the slot stores it: " 5 " (a negative value "-5 ").
std::string encodeSlotNumber(int value);
// The leading decimal number of a text, blanks before it skipped; 0 when none.
// Digits past the integer range saturate.
int parseLeadingNumber(const std::string& text);

// Slot number from the slot list's text: its last character as a digit 1..9;
// 0 when the text does not end in one.
int slotNumberOf(const std::string& selectText);

} // namespace dv
