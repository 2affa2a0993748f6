// Every choice control of the window, once: its name, kind, option group,
// start value, place in a save slot and, for the boxes that take digits only,
// how many digits they take. The model's defaults, the save slot layout, the
// window's tab builders and key filter, and the tests all read this catalogue.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dv {

enum class ChoiceKind {
    CheckBox,
    Option,    // an option button: one of its group is selected
    Slider,
    Text,      // a one-line text box
    DemoList,  // the list of demos to run; its entries come from the game folder
};

// How a choice's value is written into a save slot.
enum class SlotEncoding {
    None,           // not stored
    CheckBox,       // "1" checked, "0" not
    Option,         // "1" selected, "0" not
    Text,           // the box's text as it stands
    Number,         // a slider value: " 5 " (sign blank, digits, blank)
    DemoIndex,      // position of the selected DemoList entry, "0" when none
    SpareLineFlag,  // "1" on its spare line when checked, empty when not
    SpareLineText,  // a text box on its spare line: its text when it differs from the
                    // start text, empty when not (an empty line loads the start text)
};

struct Choice {
    std::string name;  // the control's object name
    ChoiceKind kind;
    std::string group = {};      // option buttons: the frame whose options exclude each other
    int start = 0;               // check box and option: 1 checked/selected; slider: its value
    std::string startText = {};  // text box: its text
    // The label line written before the value in a save slot; empty when the
    // value has no label (not stored, or on the spare line).
    std::string slotLabel = {};
    SlotEncoding slotEncoding = SlotEncoding::None;
    // Option groups of two that store only one option: the option that is
    // selected when the stored one is not (empty for every other choice).
    std::string otherChoice = {};
    int digitLimit = 0;  // text boxes that take digits only: how many; 0 for any other
    // The spare-line encodings: the slot line (counted from 1) the value keeps.
    std::size_t spareLine = 0;
};

// Every choice control. Those stored under a label stand in the order of
// their lines in a save slot.
const std::vector<Choice>& choices();

// The choice control `name`; nullptr when no choice control has that name.
const Choice* findChoice(const std::string& name);
// The choice control `name`; throws std::out_of_range for any other name.
const Choice& choice(const std::string& name);

// One resolution box: its video mode, control, caption and report name.
struct Resolution {
    int mode;
    std::string control;
    std::string caption;
    std::string reportName;
    bool red;             // not every card and monitor supports it
    bool checkedAtStart;  // the box's start value
};
const std::vector<Resolution>& resolutions();

// The sizes offered at first for current engines beyond the twelve boxes
// ("opt_widelist"), run when "opt_wide" is checked.
inline constexpr const char* kDefaultExtraSizes = "1280x720, 1920x1080, 2560x1440, 3840x2160";

} // namespace dv
