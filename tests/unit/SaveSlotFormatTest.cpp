// The slot file layout: the lines a save writes and how a load reads them back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "settings/SaveSlotFormat.h"
#include "settings/SettingsModel.h"

using namespace dv;

namespace {

// Shipped slot files are found two folders above the test data folder, under dist/User Settings.
const std::string kShipped = std::string(DRUVALO_TEST_DATA) + "/../../dist/User Settings/";

std::string valueLine(const std::vector<std::string>& lines, const std::string& control) {
    const auto& fields = slotFields();
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (fields[k].control == control) return lines.at(3 + 2 * k);
    ADD_FAILURE() << "no field " << control;
    return {};
}

// The value of `control` as a load reads it back.
std::string storedValue(const std::vector<std::string>& lines, const std::string& control) {
    // Goes through decodeSlot, so it also reaches the spare-line fields. Those do not follow 3 +
    // 2k; opt_watch, for example, is field 51 but sits at index 104.
    for (const SlotValue& v : decodeSlot(lines))
        if (v.field->control == control) return v.line;
    ADD_FAILURE() << "no field " << control;
    return {};
}

} // namespace

TEST(SaveSlotFormat, WritesTheFixedLayout) {
    auto lines = encodeSlot(SettingsModel::defaults(), "Save File #4", "My stuff");
    ASSERT_EQ(lines.size(), 118u);
    EXPECT_EQ(lines[0], "Save File #4");
    EXPECT_EQ(lines[1], "My stuff");
    EXPECT_EQ(lines[2], "----------------Resolution 0");
    EXPECT_EQ(lines[24], "----------------Resolution 11");
    EXPECT_EQ(lines[26], "--------------------Config LO/Normal");
    EXPECT_EQ(lines[32], "--------------------Config CUSTOM");
    // The run options' labels as they have always been written.
    EXPECT_EQ(lines[34], "-------------------------RUN 1 TIME");
    // The labels are kept byte for byte, even "RUN 2 TIME2" and "RUN 1 TIME2" on the second and
    // third options.
    EXPECT_EQ(lines[36], "-------------------------RUN 2 TIME2");
    EXPECT_EQ(lines[38], "-------------------------RUN 1 TIME2");
    EXPECT_EQ(lines[39], "1");  // run3 selected
    // Hyphen counts differ from label to label, so each label is compared whole.
    EXPECT_EQ(lines[46], "--------------------------TEXTURE DETAIL LO");  // 26 hyphens
    EXPECT_EQ(lines[100], "-------------------------TEXTURE COMPRESSION OFF");
    EXPECT_EQ(lines[101], "1");
    EXPECT_EQ(lines[102], "------------------");
    for (std::size_t i = 103; i < 118; ++i) EXPECT_EQ(lines[i], "") << "line " << i + 1;
}

TEST(SaveSlotFormat, EncodesEveryKindOfValue) {
    SettingsModel m = SettingsModel::defaults();
    m.values["Check0"] = 1;
    m.values["Check3"] = 0;
    m.values["run3"] = 0;
    m.values["run2"] = 1;
    m.values["HScroll3"] = 50;
    m.values["HScroll4"] = 0;
    m.texts["BrassTime"] = "12a4";
    m.texts["Sound"] = "7";
    m.demos = {"a.dm_67", "b.dm_67", "c.dm_67"};
    m.demoIndex = 2;
    auto lines = encodeSlot(m, "Save File #2", "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(valueLine(lines, "Check0"), "1");
    EXPECT_EQ(valueLine(lines, "Check3"), "0");
    EXPECT_EQ(valueLine(lines, "run2"), "1");
    EXPECT_EQ(valueLine(lines, "run3"), "0");
    // Scroll values go through encodeSlotNumber and get blanks around them; checks and texts are
    // written bare.
    EXPECT_EQ(valueLine(lines, "HScroll3"), " 50 ");
    EXPECT_EQ(valueLine(lines, "HScroll4"), " 0 ");
    EXPECT_EQ(valueLine(lines, "BrassTime"), "12a4");
    EXPECT_EQ(valueLine(lines, "Sound"), "7");
    // The demo is stored by its index in demos, not by its name, and demoIndex -1 (no selection)
    // is stored as 0.
    EXPECT_EQ(valueLine(lines, "DemoList"), "2");
    m.demoIndex = -1;  // nothing selected
    EXPECT_EQ(valueLine(encodeSlot(m, "Save File #2", ""), "DemoList"), "0");
}

TEST(SaveSlotFormat, TxtDumpSwitchUsesLine104Only) {
    SettingsModel m = SettingsModel::defaults();
    auto off = encodeSlot(m, "Save File #5", "d");
    m.values["opt_txtdumps"] = 1;
    auto on = encodeSlot(m, "Save File #5", "d");
    EXPECT_EQ(on[103], "1");
    EXPECT_EQ(off[103], "");
    // Clearing that one line must make both encodings identical.
    on[103] = "";
    EXPECT_EQ(on, off);  // nothing else differs
    EXPECT_EQ(storedValue(encodeSlot(m, "x", ""), "opt_txtdumps"), "1");
    EXPECT_EQ(storedValue(off, "opt_txtdumps"), "");
    // Cut to 102 lines there is no line for the switch, and storedValue gives "" rather than
    // failing.
    off.resize(102);  // an old, short file without the spare lines
    EXPECT_EQ(storedValue(off, "opt_txtdumps"), "");
}

TEST(SaveSlotFormat, ExtraSizesUseLines106And107Only) {
    SettingsModel m = SettingsModel::defaults();
    auto before = encodeSlot(m, "Save File #2", "d");
    m.values["opt_wide"] = 1;
    m.texts["opt_widelist"] = "1920x1080, 5120x1440";
    auto after = encodeSlot(m, "Save File #2", "d");
    EXPECT_EQ(after[105], "1");
    EXPECT_EQ(after[106], "1920x1080, 5120x1440");
    after[105] = after[106] = "";
    EXPECT_EQ(after, before);  // nothing else differs
    before.resize(104);        // a file written before these lines were used
    EXPECT_EQ(storedValue(before, "opt_wide"), "");
    EXPECT_EQ(storedValue(before, "opt_widelist"), "");
}

TEST(SaveSlotFormat, SpareLineSwitchesKeepTheirOwnLines) {
    // Each spare-line switch on alone changes its own line only; an old file
    // without the spare lines reads as both off.
    struct Case {
        const char* control;
        std::size_t line;
    } cases[] = {{"opt_txtdumps", 104}, {"opt_watch", 105}, {"opt_wide", 106}};
    SettingsModel base = SettingsModel::defaults();
    auto off = encodeSlot(base, "Save File #4", "d");
    for (const Case& c : cases) {
        SettingsModel m = base;
        m.values[c.control] = 1;
        auto on = encodeSlot(m, "Save File #4", "d");
        EXPECT_EQ(on[c.line - 1], "1") << c.control;
        EXPECT_EQ(off[c.line - 1], "") << c.control;
        EXPECT_EQ(storedValue(on, c.control), "1") << c.control;
        on[c.line - 1] = "";
        EXPECT_EQ(on, off) << c.control;
        auto old = off;
        // The all-off layout cut to 102 lines stands for a file without any spare lines.
        old.resize(102);
        EXPECT_EQ(storedValue(old, c.control), "") << c.control;
    }
}

TEST(SaveSlotFormat, LineBreaksInTextsCannotShiftLines) {
    SettingsModel m = SettingsModel::defaults();
    // A CR LF in a value becomes two spaces ("12  34") and a lone LF in the description becomes
    // one, so each text stays one line and the count stays 118.
    m.texts["BrassTime"] = "12\r\n34";
    auto lines = encodeSlot(m, "Save File #3", "first\nsecond");
    ASSERT_EQ(lines.size(), 118u);
    EXPECT_EQ(lines[1], "first second");
    EXPECT_EQ(valueLine(lines, "BrassTime"), "12  34");
}

TEST(SaveSlotFormat, ShippedSlotsAreWhatASaveWouldWrite) {
    // Slot 1 ships described as "Default Settings" and slots 2 to 9 as "Unused". Each must equal
    // the defaults encoded and CR LF-joined, byte for byte.
    for (int n = 1; n <= 9; ++n) {
        std::string content;
        ASSERT_TRUE(readFile(kShipped + "save" + std::to_string(n) + ".sav", content)) << n;
        std::string description = n == 1 ? "Default Settings" : "Unused";
        EXPECT_EQ(content, joinCrlf(encodeSlot(SettingsModel::defaults(), "Save File #" + std::to_string(n),
                                               description)))
            << "save" << n << ".sav";
    }
}

TEST(SaveSlotFormat, ReadsValuesByPositionIgnoringLabels) {
    SettingsModel m = SettingsModel::defaults();
    m.values["HScroll4"] = 9;
    m.texts["opt_hunkmegs"] = "128";
    m.demoIndex = 4;
    auto lines = encodeSlot(m, "Save File #6", "x");
    // Every label line (indices 2, 4, ..., 100) is overwritten, and decoding must still find the
    // values by position.
    for (std::size_t k = 0; k < 50; ++k) lines[2 + 2 * k] = "whatever";
    auto values = decodeSlot(lines);
    // The fifty pairs, then the spare-line choices.
    ASSERT_EQ(values.size(), 54u);
    // Each decoded value points at the slotFields() entry of the same index.
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_EQ(values[k].field, &slotFields()[k]);
    EXPECT_EQ(values[0].line, "0");                      // Check0
    EXPECT_EQ(values[18].line, "1");                     // run3
    // For numeric fields decodeSlot also fills number from the leading number of the line.
    EXPECT_EQ(values[19].number, 4);                     // the demo index
    EXPECT_EQ(values[33].line, "128");                   // opt_hunkmegs
    EXPECT_EQ(values[43].field->control, "HScroll4");
    EXPECT_EQ(values[43].number, 9);
    EXPECT_EQ(values[49].field->control, "Texture_OFF");
    EXPECT_EQ(values[49].line, "1");
    EXPECT_EQ(values[50].field->control, "opt_txtdumps");
    EXPECT_EQ(values[50].line, "");
    EXPECT_EQ(values[51].field->control, "opt_watch");
    EXPECT_EQ(values[51].line, "");
    EXPECT_EQ(values[52].field->control, "opt_wide");
    EXPECT_EQ(values[53].field->control, "opt_widelist");
    EXPECT_EQ(values[53].line, "");
}

TEST(SaveSlotFormat, LeadingNumbers) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {" 50 ", 50}, {"7", 7},       {"  3abc", 3}, {"", 0},   {"abc", 0},     {"-4 ", -4},
        {"2.5", 2},   {"3.5", 4},     {"2.51", 3},   {"+6", 6}, {"99999999999", 2147483647},
    };
    // Per these cases, parseLeadingNumber skips leading blanks, takes an optional sign, reads
    // digits and stops at the first other character. A fraction rounds to nearest with halves to
    // even (2.5 to 2, 3.5 to 4, 2.51 to 3), a value too large clamps to 2147483647, and no digits
    // gives 0.
    for (const auto& c : cases) EXPECT_EQ(parseLeadingNumber(c.text), c.value) << '"' << c.text << '"';
    // encodeSlotNumber puts a blank before a non-negative number, where a negative one has its
    // minus sign, and a blank after both.
    EXPECT_EQ(encodeSlotNumber(0), " 0 ");
    EXPECT_EQ(encodeSlotNumber(10), " 10 ");
    EXPECT_EQ(encodeSlotNumber(-3), "-3 ");
}

TEST(SaveSlotFormat, SlotNumberIsTheLastDigit) {
    struct Case {
        const char* text;
        int slot;
    } cases[] = {{"Save File #1", 1}, {"Save File #9", 9}, {"Save File #0", 0},
                 {"Save File #", 0},  {"", 0},             {"Save File #3 ", 0}};
    // slotNumberOf reads only the final character. A digit there is the slot; a trailing blank, a
    // missing digit or an empty text gives 0.
    for (const auto& c : cases) EXPECT_EQ(slotNumberOf(c.text), c.slot) << '"' << c.text << '"';
}
