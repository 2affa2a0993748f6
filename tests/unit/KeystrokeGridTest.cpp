// Replaying send-keys strings into a sheet the way typing fills a new one.
#include <gtest/gtest.h>

#include "results/ExcelKeystrokes.h"
#include "results/KeystrokeGrid.h"
#include "support/ExcelFixture.h"

using namespace dv;
using namespace dv::test;

TEST(KeystrokeGrid, TypingArrowKeysAndHome) {
    struct Case {
        std::vector<std::string> keys;
        std::map<std::pair<int, int>, std::string> cells;
        int row, column;
    };
    const Case cases[] = {
        // Strings typed one after another join in the active cell.
        {{"BENCHMARK SETUP:  ", "     Demo: FOUR", "{DOWN}"}, {{{0, 0}, "BENCHMARK SETUP:       Demo: FOUR"}}, 1, 0},
        // An arrow key stores the cell and moves; Home goes back to column A.
        {{"(640x480) ", "{RIGHT}", "37.9", "{RIGHT}", "{DOWN}", "{HOME}", "x"},
         {{{0, 0}, "(640x480) "}, {{0, 1}, "37.9"}, {{1, 0}, "x"}}, 1, 0},
        // Braced characters are the characters; parentheses are typed as they are.
        {{"a{+}b{(}c{)}{{}{}}(d)~", "{RIGHT}"}, {{{0, 0}, "a+b(c){}(d)~"}}, 0, 1},
        // Several keys in one string.
        {{"1{RIGHT}2{DOWN}{HOME}3"}, {{{0, 0}, "1"}, {{0, 1}, "2"}, {{1, 0}, "3"}}, 1, 0},
        // A key this sheet does not know is typed as written; so is an unclosed brace.
        {{"{ENTER}", "{x"}, {{{0, 0}, "{ENTER}{x"}}, 0, 0},
        // Typing into a filled cell replaces what it held.
        {{"old", "{DOWN}", "{DOWN}", "{HOME}", "new"}, {{{0, 0}, "old"}, {{2, 0}, "new"}}, 2, 0},
        {{"old", "{RIGHT}", "{HOME}", "new", "{DOWN}"}, {{{0, 0}, "new"}}, 1, 0},
        // Moving without typing leaves a cell empty.
        {{"{DOWN}", "{DOWN}", "{RIGHT}", "{HOME}"}, {}, 2, 0},
    };
    for (const Case& c : cases) {
        KeystrokeGrid grid;
        for (const auto& k : c.keys) grid.play(k);
        EXPECT_EQ(grid.cells(), c.cells) << c.keys.front();
        EXPECT_EQ(grid.row(), c.row) << c.keys.front();
        EXPECT_EQ(grid.column(), c.column) << c.keys.front();
    }
}

TEST(KeystrokeGrid, CellNames) {
    EXPECT_EQ(cellName(0, 0), "A1");
    EXPECT_EQ(cellName(9, 5), "F10");
    EXPECT_EQ(cellName(0, 25), "Z1");
    EXPECT_EQ(cellName(1, 26), "AA2");
    EXPECT_EQ(cellName(0, 701), "ZZ1");
    EXPECT_EQ(cellName(0, 702), "AAA1");
}

// The sheet a whole export fills: title, setup rows, preset titles in column
// A, one row per setting with the mode, the runs' values and the average.
TEST(KeystrokeGrid, SheetLayoutOfAnExport) {
    ExcelData d;
    d.setup("con3", {"Normal", "Custom"},
            {"320x240", "400x300", "512x384", "640x480", "800x600", "960x720", "1024x768"}, "3");
    d.list({"dvl_0.lo", "dvl_3.lo", "dvl_0.cus"});
    d.dump("dvl_0.lo", classicDump("320", "240", {"90.1", "90.3", "90.2"}));
    d.dump("dvl_3.lo", classicDump("640", "480", {"55"}));
    d.dump("dvl_0.cus", classicDump("320", "240", {"70", "71"}));
    ExcelKeystrokes out = buildExcelKeystrokes(d.data());
    ASSERT_EQ(out.failure, "");
    KeystrokeGrid grid;
    grid.play(out.keys);

    const std::map<std::string, std::string> want{
        {"A1", "Druvalo RESULTS"},
        {"A2", "BENCHMARK SETUP:       Demo: FOUR"},
        {"A3", "     Configuration Files Run:    Normal   Custom"},
        {"A4", "     Resolutions Used:      320x240   400x300   512x384   640x480   800x600"},
        {"A5", "   960x720   1024x768"},
        {"A6", "     Benchmarks run at these settings:3 times."},
        // rows 7 to 9 stay empty
        {"A10", "NORMAL Configuration File Settings:"},
        {"A11", "(320x240) "}, {"B11", "90.1"}, {"C11", "90.3"}, {"D11", "90.2"}, {"E11", "AVERAGE:"}, {"F11", "90.2"},
        {"A12", "(640x480) "}, {"B12", "55"},
        // Row 13 stays empty after the single value; the end of Normal's list
        // and the presets not run (High, Maximum) each move one row down.
        {"A18", "CUSTOM Configuration File Settings:"},
        {"A19", "(320x240) "}, {"B19", "70"}, {"C19", "71"}, {"D19", "AVERAGE:"}, {"E19", "70.5"},
    };
    std::map<std::string, std::string> got;
    for (const auto& [at, text] : grid.cells()) got[cellName(at.first, at.second)] = text;
    EXPECT_EQ(got, want);
}
