// The layout of a settings save slot: 118 text lines, a label line and a value
// line for each of fifty choices, read back by line position only.
#pragma once

#include <string>
#include <vector>

#include "settings/SettingsModel.h"

namespace dv {

// One stored choice: where its value stands in a slot file and how it is written.
// Built from the choice catalogue (see choices()).
struct SlotField {
    std::string label;    // the label line written before the value; empty when none
    std::string control;  // the window control the value belongs to
    SlotEncoding encoding;
    std::string otherChoice;  // see Choice::otherChoice
    std::size_t valueLine;    // the value's line, counted from 1
};

// Every stored choice in file order: the fifty label/value pairs (lines 3 to
// 102), then the choices kept on the spare lines (104, then 105).
const std::vector<SlotField>& slotFields();

inline constexpr std::size_t kSlotLineCount = 118;
// A file shorter than this lacks some of the fifty values and cannot be loaded.
inline constexpr std::size_t kSlotMinLines = 102;
// The rule that closes the fifty pairs, and the first of the spare lines after
// it. The check boxes kept as SlotEncoding::SpareLineFlag take the spare lines
// from this one on, in catalogue order.
inline constexpr std::size_t kSlotRuleLine = 103;
inline constexpr std::size_t kSlotSpareLine = 104;

// The whole slot file as lines: line 1 `selectText`, line 2 `description`,
// then the fifty label/value pairs, the closing rule and fifteen more lines
// (the first of them keep the spare-line choices).
// Line breaks inside a text become blanks, so every value keeps its line.
std::vector<std::string> encodeSlot(const SettingsModel& settings, const std::string& selectText,
                                    const std::string& description);

// One stored value as read back from a slot file.
struct SlotValue {
    const SlotField* field;
    std::string line;  // the value line as stored
    int number;        // Number and DemoIndex: the parsed leading number
};

// The stored values of a slot file, one for each of slotFields(), in file
// order. `lines` must hold at least kSlotMinLines lines; a missing spare line
// reads as empty.
std::vector<SlotValue> decodeSlot(const std::vector<std::string>& lines);

// A slider value as the slot stores it: " 5 " (a negative value "-5 ").
std::string encodeSlotNumber(int value);
// The leading decimal number of a text, blanks before it skipped; 0 when none.
// Digits past the integer range saturate.
int parseLeadingNumber(const std::string& text);

// Slot number from the slot list's text: its last character as a digit 1..9;
// 0 when the text does not end in one.
int slotNumberOf(const std::string& selectText);

} // namespace dv
