// The catalogue of choice controls: one entry a control, its start values are
// the model's defaults, and every stored choice comes back from a save slot.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "settings/Choices.h"
#include "settings/SaveSlotFormat.h"
#include "settings/SettingsModel.h"

using namespace dv;

namespace {

// Empty text fails, so a digit box with a blank start text would not pass.
bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

// choice and findChoice must hand back the catalogue entry itself, since addresses are compared.
// An unknown name gives nullptr from findChoice and out_of_range from choice.
TEST(Choices, NamesAreUniqueAndFoundByName) {
    std::set<std::string> names;
    for (const Choice& c : choices()) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_EQ(findChoice(c.name), &c);
        EXPECT_EQ(&choice(c.name), &c);
    }
    EXPECT_EQ(findChoice("RUN"), nullptr);
    EXPECT_THROW(choice("Save_Select"), std::out_of_range);
}

// Only Option choices carry a group. Summing the start values per group must give exactly one
// selected option in each of the ten groups.
TEST(Choices, EachOptionGroupStartsWithOneSelected) {
    std::map<std::string, int> selected;
    for (const Choice& c : choices()) {
        if (c.kind != ChoiceKind::Option) {
            EXPECT_TRUE(c.group.empty()) << c.name;
            continue;
        }
        ASSERT_FALSE(c.group.empty()) << c.name;
        selected[c.group] += c.start;
    }
    EXPECT_EQ(selected.size(), 10u);
    for (const auto& [group, count] : selected) EXPECT_EQ(count, 1) << group;
}

// otherChoice points to an Option in the same group that has no slot encoding. Two choices use it.
TEST(Choices, OtherChoiceIsTheUnstoredOptionOfTheSameGroup) {
    int pairs = 0;
    for (const Choice& c : choices()) {
        if (c.otherChoice.empty()) continue;
        ++pairs;
        const Choice& other = choice(c.otherChoice);
        EXPECT_EQ(c.kind, ChoiceKind::Option);
        EXPECT_EQ(other.kind, ChoiceKind::Option);
        EXPECT_EQ(other.group, c.group) << c.name;
        EXPECT_EQ(other.slotEncoding, SlotEncoding::None) << c.name;
    }
    EXPECT_EQ(pairs, 2);  // colour and texture depth
}

// Every choice with a digit limit is a Text box whose start text is all digits and no longer than
// the limit. There are exactly three such boxes.
TEST(Choices, DigitBoxesStartWithinTheirLimit) {
    std::map<std::string, int> limits;
    for (const Choice& c : choices()) {
        if (c.digitLimit == 0) continue;
        limits[c.name] = c.digitLimit;
        EXPECT_EQ(c.kind, ChoiceKind::Text) << c.name;
        EXPECT_TRUE(isDigits(c.startText)) << c.name;
        EXPECT_LE(c.startText.size(), static_cast<std::size_t>(c.digitLimit)) << c.name;
    }
    EXPECT_EQ(limits, (std::map<std::string, int>{{"BrassTime", 4}, {"opt_hunkmegs", 3}, {"opt_watch_minutes", 2}}));
}

// Each of the twelve resolution entries names a check box whose start value matches
// checkedAtStart.
TEST(Choices, ResolutionBoxesAreCheckBoxesWithTheirStartValues) {
    ASSERT_EQ(resolutions().size(), 12u);
    for (const Resolution& r : resolutions()) {
        const Choice& c = choice(r.control);
        EXPECT_EQ(c.kind, ChoiceKind::CheckBox) << r.control;
        EXPECT_EQ(c.start, r.checkedAtStart ? 1 : 0) << r.control;
    }
}

// Check boxes, options and sliders start in values, and text boxes start in texts. The demo list
// lives in neither map.
TEST(Choices, DefaultsAreTheStartValues) {
    SettingsModel m = SettingsModel::defaults();
    std::size_t valueCount = 0, textCount = 0;
    for (const Choice& c : choices()) {
        switch (c.kind) {
        case ChoiceKind::CheckBox:
        case ChoiceKind::Option:
        case ChoiceKind::Slider:
            ++valueCount;
            ASSERT_EQ(m.values.count(c.name), 1u) << c.name;
            EXPECT_EQ(m.values.at(c.name), c.start) << c.name;
            break;
        case ChoiceKind::Text:
            ++textCount;
            ASSERT_EQ(m.texts.count(c.name), 1u) << c.name;
            EXPECT_EQ(m.texts.at(c.name), c.startText) << c.name;
            break;
        case ChoiceKind::DemoList: break;
        }
    }
    // Nothing else: the model holds the catalogue's choices only.
    EXPECT_EQ(m.values.size(), valueCount);
    EXPECT_EQ(m.texts.size(), textCount);
    EXPECT_TRUE(m.demos.empty());
    EXPECT_EQ(m.demoIndex, -1);
}

// The first 50 fields take every other line from 4: 4, 6, … 102. The last of them sits on
// kSlotMinLines.
TEST(Choices, StoredChoicesFillTheSlotLinesInOrder) {
    const auto& fields = slotFields();
    ASSERT_EQ(fields.size(), 54u);
    for (std::size_t k = 0; k < 50; ++k) {
        EXPECT_EQ(fields[k].valueLine, 4 + 2 * k) << fields[k].control;
        EXPECT_FALSE(fields[k].label.empty()) << fields[k].control;
        EXPECT_EQ(fields[k].label, choice(fields[k].control).slotLabel);
    }
    EXPECT_EQ(fields[49].valueLine, kSlotMinLines);
    EXPECT_EQ(fields[50].control, "opt_txtdumps");
    // The two flags added later live on spare lines, starting at kSlotSpareLine.
    EXPECT_EQ(fields[50].valueLine, kSlotSpareLine);
    EXPECT_EQ(fields[50].encoding, SlotEncoding::SpareLineFlag);
    EXPECT_EQ(fields[51].control, "opt_watch");
    EXPECT_EQ(fields[51].valueLine, kSlotSpareLine + 1);
    EXPECT_EQ(fields[51].encoding, SlotEncoding::SpareLineFlag);
    // The extra screen sizes keep spare lines after those of other additions.
    EXPECT_EQ(fields[52].control, "opt_wide");
    EXPECT_EQ(fields[52].valueLine, 106u);
    EXPECT_EQ(fields[52].encoding, SlotEncoding::SpareLineFlag);
    EXPECT_EQ(fields[53].control, "opt_widelist");
    EXPECT_EQ(fields[53].valueLine, 107u);
    EXPECT_EQ(fields[53].encoding, SlotEncoding::SpareLineText);
    // No field may point past the slot's line count.
    for (const SlotField& f : fields) EXPECT_LE(f.valueLine, kSlotLineCount) << f.control;
    // Every stored choice has a field; the unstored ones have none.
    std::size_t stored = 0;
    for (const Choice& c : choices())
        if (c.slotEncoding != SlotEncoding::None) ++stored;
    // Stored choices and slot fields match one for one.
    EXPECT_EQ(stored, fields.size());
}

// Every stored choice is moved off its start value and round-tripped through encodeSlot and
// decodeSlot. Each decoded line is then compared with what its encoding should give.
TEST(Choices, EveryStoredChoiceComesBackFromASlot) {
    // Each stored choice away from its start value, so a value that went to
    // the wrong line or was not written would show.
    SettingsModel m = SettingsModel::defaults();
    m.demos = {"a.dm_67", "b.dm_67", "c.dm_67"};
    m.demoIndex = 2;
    std::map<std::string, std::string> expected;
    int n = 1;
    for (const Choice& c : choices()) {
        switch (c.slotEncoding) {
        case SlotEncoding::None: break;
        case SlotEncoding::CheckBox:
        case SlotEncoding::Option:
            // Flipping with 1 − start moves a 0/1 value to the other one.
            m.values[c.name] = 1 - c.start;
            expected[c.name] = m.values[c.name] ? "1" : "0";
            break;
        case SlotEncoding::SpareLineFlag:
            m.values[c.name] = 1 - c.start;
            // A spare-line flag writes an empty line for 0, not "0".
            expected[c.name] = m.values[c.name] ? "1" : "";
            break;
        case SlotEncoding::Number:
            // Incrementing n after each use gives every number and text a different value. A value
            // written on another field's line would then show.
            m.values[c.name] = c.start + n;
            expected[c.name] = encodeSlotNumber(c.start + n++);
            break;
        case SlotEncoding::SpareLineText:
        case SlotEncoding::Text:
            m.texts[c.name] = c.startText + std::to_string(n);
            expected[c.name] = c.startText + std::to_string(n++);
            break;
        // With three demos and demoIndex 2 the slot line is "2".
        case SlotEncoding::DemoIndex: expected[c.name] = "2"; break;
        }
    }
    auto values = decodeSlot(encodeSlot(m, "Save File #5", "all changed"));
    // decodeSlot must give one value per stored choice, no more and no fewer.
    ASSERT_EQ(values.size(), expected.size());
    for (const SlotValue& v : values) {
        const std::string& name = v.field->control;
        EXPECT_EQ(v.line, expected.at(name)) << name;
        if (v.field->encoding == SlotEncoding::Number) {
            EXPECT_EQ(v.number, m.values.at(name)) << name;
        }
        if (v.field->encoding == SlotEncoding::DemoIndex) {
            EXPECT_EQ(v.number, 2);
        }
    }
}

// The extra-size list writes an empty line while it equals kDefaultExtraSizes. Any other text is
// written as it stands, and an empty list is also written empty.
TEST(Choices, SpareLineTextIsEmptyWhileItIsTheStartText) {
    SettingsModel m = SettingsModel::defaults();
    auto stored = [&] {
        for (const SlotValue& v : decodeSlot(encodeSlot(m, "Save File #1", "")))
            if (v.field->control == "opt_widelist") return v.line;
        return std::string("(none)");
    };
    EXPECT_EQ(m.text("opt_widelist"), kDefaultExtraSizes);
    EXPECT_EQ(stored(), "");
    m.texts["opt_widelist"] = "1920x1080";
    EXPECT_EQ(stored(), "1920x1080");
    m.texts["opt_widelist"] = "";
    EXPECT_EQ(stored(), "");
}
