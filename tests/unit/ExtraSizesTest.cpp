// Screen sizes beyond the twelve video modes: reading the list, when a plan
// takes them, and what RUN writes for them (script, dump list, setup record).
#include <gtest/gtest.h>

#include "profile/GameProfile.h"
#include "run/ExtraSizes.h"
#include "run/RunPlan.h"
#include "run/RunScriptWriter.h"
#include "run/SetupRecordWriter.h"
#include "settings/SettingsModel.h"
#include "support/TempDir.h"
#include "tests/unit/RunTestSupport.h"

using namespace dv;
using dv::runtest::contentOf;
using dv::runtest::expectedCrlf;

namespace {

// Joins the names with single spaces, so a case can compare a whole list as one string and an
// empty list gives "". For example, {1920x1080, 1280x720} gives "1920x1080 1280x720".
std::string namesOf(const std::vector<ExtraSize>& sizes) {
    std::string out;
    for (const auto& s : sizes) out += (out.empty() ? "" : " ") + s.name();
    return out;
}

// 640x480 and two extra sizes, Normal only, two runs, demo FOUR.
RunPlan extraExample(bool perRun) {
    RunPlan p;
    p.modes = {3};
    // The extra sizes keep the order written here, 1920x1080 before 1280x720. The loop, dump-list
    // and setup-record tests below rely on that order.
    p.extraSizes = {{1920, 1080}, {1280, 720}};
    p.presets = {DetailPresetId::Normal};
    p.runs = 2;
    p.perRunDumps = perRun;
    p.txtDumps = true;
    p.demo = "FOUR";
    p.prologue = quake3Profile().masterPrologue;
    return p;
}

} // namespace

// Each case either reads to the listed names or is refused with a message that contains the given
// fragment. Blanks around an entry and around the x are accepted, as are an upper-case X and
// leading zeros. A trailing or doubled comma, a malformed or overlarge number, a side outside 64
// to 16384, a repeat, and a size that matches a resolution box are all refused.
TEST(ExtraSizes, ListsAreReadOrRefusedWithTheEntryNamed) {
    struct Case {
        const char* text;
        const char* sizes;  // the names read; nullptr when refused
        const char* error;  // a part of the message when refused
    };
    // The last case has nine entries, one more than the limit of eight.
    const Case cases[] = {
        {kDefaultExtraSizes, "1280x720 1920x1080 2560x1440 3840x2160", ""},
        {"", "", ""},
        {"   ", "", ""},
        {" 1920 x 1080 ,2560X1440", "1920x1080 2560x1440", ""},
        {"01920x01080", "1920x1080", ""},
        {"1920x1080,", nullptr, "empty entry"},
        {"1920x1080,,1280x720", nullptr, "empty entry"},
        {"1920*1080", nullptr, "\"1920*1080\" is not WIDTHxHEIGHT"},
        {"1920x", nullptr, "\"1920x\" is not WIDTHxHEIGHT"},
        {"-1x600", nullptr, "is not WIDTHxHEIGHT"},
        {"1920x1080x2", nullptr, "is not WIDTHxHEIGHT"},
        {"999999x1080", nullptr, "is not WIDTHxHEIGHT"},
        {"32x32", nullptr, "\"32x32\" is outside 64 to 16384"},
        {"20000x1080", nullptr, "outside 64 to 16384"},
        {"1280x720, 1280 x 720", nullptr, "1280x720 is listed twice"},
        {"1600x1200", nullptr, "1600x1200 is one of the resolution boxes (\"1600 x 1200\")"},
        {"856x480", nullptr, "one of the resolution boxes"},
        {"100x100,200x200,300x300,400x400,500x500,600x600,700x700,900x900,1000x1000", nullptr, "At most 8"},
    };
    for (const auto& c : cases) {
        std::vector<ExtraSize> sizes;
        std::string error;
        // The error text is checked only for refused lists; for accepted ones it is just printed
        // if the expectation fails.
        bool ok = parseExtraSizes(c.text, sizes, error);
        if (c.sizes) {
            EXPECT_TRUE(ok) << c.text << ": " << error;
            EXPECT_EQ(namesOf(sizes), c.sizes) << c.text;
        } else {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
        }
    }
}

// A plan takes extra sizes only when opt_txtdumps and opt_wide are both 1. A bad list then leaves
// extraSizes empty and sets extraSizesProblem. With either option off, the list is not read at
// all, so "wide" raises no problem.
TEST(ExtraSizes, APlanTakesThemOnlyWithTxtDumpsAndTheBoxChecked) {
    struct Case {
        int txt, wide;
        const char* list;
        const char* sizes;
        bool problem;
    };
    const Case cases[] = {
        {0, 0, kDefaultExtraSizes, "", false},
        {0, 1, kDefaultExtraSizes, "", false},
        {1, 0, kDefaultExtraSizes, "", false},
        {1, 1, kDefaultExtraSizes, "1280x720 1920x1080 2560x1440 3840x2160", false},
        {1, 1, "1920x1080", "1920x1080", false},
        {1, 1, "wide", "", true},
        {0, 1, "wide", "", false},  // not run, so not read
    };
    for (const auto& c : cases) {
        // Each case starts from the defaults, so only the three settings under test differ. The
        // defaults' boxes give modes 3, 4, 6, 8 and 9, and extra sizes never alter them.
        SettingsModel s = SettingsModel::defaults();
        s.values["opt_txtdumps"] = c.txt;
        s.values["opt_wide"] = c.wide;
        s.texts["opt_widelist"] = c.list;
        RunPlan p = makeRunPlan(s, quake3Profile());
        EXPECT_EQ(namesOf(p.extraSizes), c.sizes) << c.txt << c.wide << c.list;
        EXPECT_EQ(!p.extraSizesProblem.empty(), c.problem) << c.txt << c.wide << c.list;
        EXPECT_EQ(p.modes, (std::vector<int>{3, 4, 6, 8, 9})) << "the boxes' modes stay as they are";
    }
}

TEST(ExtraSizes, ScriptRunsThemAfterTheModesWithModeMinusOne) {
    for (bool perRun : {false, true}) {
        dv::test::TempDir dir;
        auto failure = writeRunScript(extraExample(perRun), dir.folder());
        // When writing fails, the reason is printed and the case stops before it compares files
        // that may not have been written.
        ASSERT_FALSE(failure) << failure->reason;
        // The two dump modes differ in their expected files, so each mode is compared with its own
        // folder of expected output.
        std::string mode = perRun ? "per-run/" : "grouped/";
        for (const char* n : {"dvl_condump_list.ini", "dvl_cont_lo.cfg", "dvl_master.cfg"})
            EXPECT_EQ(contentOf(dir.folder() + n), expectedCrlf("extra-sizes/" + mode + n)) << mode << n;
    }
}

// With loop set, the last extra size's done step dumps 1280x720 and then jumps back to bench3, the
// first mode, so the cycle starts over.
TEST(ExtraSizes, LoopAndExtraSizesOnly) {
    RunPlan p = extraExample(false);
    p.loop = true;
    auto lines = masterScriptLines(p);
    bool loopsBack = false;
    for (const auto& l : lines)
        if (l == "Set done1280x720 \"vstr dump1280x720; vstr bench3\"") loopsBack = true;
    EXPECT_TRUE(loopsBack);

    // With no modes, the master script ends by starting the first extra size. The dump list then
    // holds only the extra sizes' files, in plan order.
    p.modes.clear();
    lines = masterScriptLines(p);
    EXPECT_EQ(lines.back(), "vstr bench1920x1080");
    EXPECT_EQ(dumpListLines(p), (std::vector<std::string>{"dvl_1920x1080.lo", "dvl_1280x720.lo"}));
}

TEST(ExtraSizes, SetupRecordListsThemAfterTheModes) {
    // The extra sizes follow the 640x480 of the only mode, in plan order. The file name and the
    // two texts appear unchanged at the end.
    auto lines = setupRecordLines(extraExample(true), "dvl_120602_191502.txt", "start", "note");
    std::vector<std::string> expected = {"con1", "FOUR", "1", "Normal", "3", "640x480", "1920x1080", "1280x720",
                                         "2", "dvl_120602_191502.txt", "start", "note"};
    EXPECT_EQ(lines, expected);
}
