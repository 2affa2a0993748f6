// The run script: dump list, continuation scripts and master script, byte for
// byte for the worked example, and the chain's shapes for other choices.
#include <gtest/gtest.h>

#include <algorithm>

#include "profile/GameProfile.h"
#include "run/RunPlan.h"
#include "run/RunScriptWriter.h"
#include "support/TempDir.h"
#include "tests/unit/RunTestSupport.h"

using namespace dv;
using dv::runtest::contentOf;
using dv::runtest::expectedCrlf;
using dv::test::TempDir;

namespace {

using P = DetailPresetId;

// Resolutions 640x480 and 1024x768, Normal and High, three runs, demo FOUR.
RunPlan workedExample(bool perRun) {
    // Modes 3 and 6 are the resolutions and Normal and High the presets. perRun selects one dump
    // per run instead of one per mode, and the prologue is quake3Profile's master prologue.
    RunPlan p;
    p.modes = {3, 6};
    p.presets = {P::Normal, P::High};
    p.runs = 3;
    p.perRunDumps = perRun;
    p.demo = "FOUR";
    p.prologue = quake3Profile().masterPrologue;
    return p;
}

std::vector<std::string> filesIn(const std::string& folder) { return listFiles(folder); }

} // namespace

TEST(RunScript, WorkedExampleByteForByteInBothDumpModes) {
    for (bool perRun : {false, true}) {
        TempDir dir;
        auto failure = writeRunScript(workedExample(perRun), dir.folder());
        ASSERT_FALSE(failure) << failure->reason;
        std::string mode = perRun ? "per-run/" : "grouped/";
        // Only Normal and High are chosen, so besides the dump list and the master script, only
        // dvl_cont_lo.cfg and dvl_cont_hi.cfg are written. Each file is compared with the stored
        // CRLF file for its dump mode.
        std::vector<std::string> names = {"dvl_condump_list.ini", "dvl_cont_hi.cfg", "dvl_cont_lo.cfg",
                                          "dvl_master.cfg"};
        EXPECT_EQ(filesIn(dir.folder()), names);
        for (const auto& n : names)
            EXPECT_EQ(contentOf(dir.folder() + n), expectedCrlf("worked-example/" + mode + n)) << mode << n;
    }
}

TEST(RunScript, ContinueChainNamesTheNextCheckedPreset) {
    struct Case {
        std::vector<P> presets;
        std::vector<std::string> continues;  // per preset, in order
    };
    const Case cases[] = {
        {{P::Custom}, {"set continue \"quit\""}},
        {{P::Normal, P::Custom}, {"set continue \"exec dvl_custom.cfg\"", "set continue \"quit\""}},
        {{P::High, P::Maximum}, {"set continue \"exec dvl_max.cfg\"", "set continue \"quit\""}},
        {{P::Normal, P::High, P::Maximum, P::Custom},
         {"set continue \"exec dvl_hi.cfg\"", "set continue \"exec dvl_max.cfg\"",
          "set continue \"exec dvl_custom.cfg\"", "set continue \"quit\""}},
    };
    for (const auto& c : cases) {
        RunPlan p = workedExample(false);
        p.presets = c.presets;
        for (std::size_t i = 0; i < c.presets.size(); ++i) {
            // Each checked preset's continuation script sets continue on its second-to-last line
            // to exec the next checked preset's config, or to quit for the last preset, and then
            // runs dvl_master.cfg again. For example, Normal then Custom gives exec dvl_custom.cfg
            // and then quit.
            auto lines = continuationLines(p, c.presets[i]);
            EXPECT_EQ(lines[lines.size() - 2], c.continues[i]) << i;
            EXPECT_EQ(lines.back(), "exec dvl_master.cfg");
        }
    }
    RunPlan custom = workedExample(false);
    custom.presets = {P::Custom};
    // Grouped dumps give one name per mode, dvl_<mode> with the preset's extension, which is .cus
    // for Custom.
    EXPECT_EQ(dumpListLines(custom), (std::vector<std::string>{"dvl_3.cus", "dvl_6.cus"}));
}

TEST(RunScript, LoopSendsTheLastModeBackToTheFirst) {
    struct Case {
        bool perRun, loop;
        std::string lastDone;
    };
    const Case cases[] = {
        {false, false, "Set done6 \"vstr dump6; vstr continue\""},
        {false, true, "Set done6 \"vstr dump6; vstr bench3\""},
        {true, false, "Set done6 \"vstr dump6_3; Clear; vstr continue\""},
        {true, true, "Set done6 \"vstr dump6_3; Clear; vstr bench3\""},
    };
    for (const auto& c : cases) {
        RunPlan p = workedExample(c.perRun);
        p.loop = c.loop;
        // The master script ends with the last mode's done line, a blank line and vstr bench3.
        // Looping swaps vstr continue for vstr bench3 in mode 6's done line only, and per-run
        // dumps first dump run 3 and clear.
        auto lines = masterScriptLines(p);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 3], c.lastDone);
        EXPECT_EQ(lines.back(), "vstr bench3");
        // The other mode's done line never loops.
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            c.perRun ? "Set done3 \"vstr dump3_3; Clear; vstr bench6\"" : "Set done3 \"vstr dump3; vstr bench6\""),
                  lines.end());
    }
}

// One mode and one run with per-run dumps: the mode line sets r_mode 8 and restarts video,
// bench8a1 plays a warm-up, bench8a2 waits, bench8a is the timed run, and done8 dumps run 1. Each
// preset gets its own dump name, dvl_8_1.lo and dvl_8_1.hi.
TEST(RunScript, OneResolutionOneRunPerRun) {
    RunPlan p = workedExample(true);
    p.modes = {8};
    p.runs = 1;
    p.demo = "demo1";
    std::vector<std::string> expected = {
        "timedemo 1",
        "",
        "Set bench8 \"r_mode 8;wait;vid_restart; clear; wait; wait; wait; wait; vstr bench8a1\"",
        "Set bench8a1 \"wait; wait; demo demo1; clear; set nextdemo vstr bench8a2\"",
        "Set bench8a2 \"wait; wait; clear; wait; vstr bench8a\"",
        "Set bench8a \"demo demo1; set nextdemo vstr done8\"",
        "Set done8 \"vstr dump8_1; Clear; vstr continue\"",
        "",
        "vstr bench8"};
    EXPECT_EQ(masterScriptLines(p), expected);
    EXPECT_EQ(dumpListLines(p), (std::vector<std::string>{"dvl_8_1.lo", "dvl_8_1.hi"}));
    EXPECT_EQ(continuationLines(p, P::Normal)[1], "set dump8_1 \"condump dvl_8_1.lo\"");
}

TEST(RunScript, TwoRunsGroupedAndPerRun) {
    RunPlan p = workedExample(false);
    p.modes = {0};
    p.runs = 2;
    // Grouped, each run waits twice before playing and the last run chains to done0. With per-run
    // dumps, bench0b dumps run 1 and clears before playing run 2, and done0 dumps run 2.
    auto grouped = masterScriptLines(p);
    EXPECT_EQ(grouped[5], "Set bench0a \"wait; wait; demo FOUR; set nextdemo vstr bench0b\"");
    EXPECT_EQ(grouped[6], "Set bench0b \"wait; wait; demo FOUR; set nextdemo vstr done0\"");
    p.perRunDumps = true;
    auto perRun = masterScriptLines(p);
    EXPECT_EQ(perRun[5], "Set bench0a \"demo FOUR; set nextdemo vstr bench0b\"");
    EXPECT_EQ(perRun[6], "Set bench0b \"demo FOUR; vstr dump0_1; Clear; set nextdemo vstr done0\"");
    EXPECT_EQ(perRun[7], "Set done0 \"vstr dump0_2; Clear; vstr continue\"");
}

TEST(RunScript, AllTwelveResolutionsThreeRunsPerRun) {
    RunPlan p = workedExample(true);
    p.modes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    p.presets = {P::Maximum};
    // Twelve modes times three runs give 36 dump names in mode-then-run order, from dvl_0_1.max to
    // dvl_11_3.max.
    auto list = dumpListLines(p);
    ASSERT_EQ(list.size(), 36u);
    EXPECT_EQ(list.front(), "dvl_0_1.max");
    EXPECT_EQ(list.back(), "dvl_11_3.max");
    auto master = masterScriptLines(p);
    // Prologue and empty line, 12 blocks of 7 lines and an empty line each, the start.
    EXPECT_EQ(master.size(), 2u + 12u * 8u + 1u);
    // Mode 10's done line chains to bench11, and mode 11's done line goes to continue.
    EXPECT_NE(std::find(master.begin(), master.end(), "Set done10 \"vstr dump10_3; Clear; vstr bench11\""), master.end());
    EXPECT_EQ(master[master.size() - 3], "Set done11 \"vstr dump11_3; Clear; vstr continue\"");
    // One leading line, one dump definition per name, then the continue and exec lines: 1 + 36 +
    // 2.
    EXPECT_EQ(continuationLines(p, P::Maximum).size(), 1u + 36u + 2u);
}

TEST(RunScript, RtcwMasterScriptHasItsPrologue) {
    RunPlan p = workedExample(false);
    p.prologue = rtcwProfile().masterPrologue;
    auto lines = masterScriptLines(p);
    // The rtcwProfile prologue adds sv_Pure 0 after timedemo 1, before the blank line and the
    // first mode line.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"timedemo 1", "sv_Pure 0", "",
                                        "Set bench3 \"r_mode 3;wait;vid_restart; clear; wait; wait; wait; wait; vstr bench3a1\""}));
}

// With .txt dumps (current engines) the condump names get ".txt" and every
// timed run asks for its own frame-time log; the dump list stays.
TEST(RunScript, TxtDumpsAskForFrameLogsByteForByteInBothDumpModes) {
    for (bool perRun : {false, true}) {
        TempDir dir;
        RunPlan plan = workedExample(perRun);
        plan.txtDumps = true;
        auto failure = writeRunScript(plan, dir.folder());
        ASSERT_FALSE(failure) << failure->reason;
        std::string mode = perRun ? "per-run-txt/" : "grouped-txt/";
        // txtDumps changes the file contents, which are compared with the -txt stored files, but
        // leaves the dump list the same as without it.
        for (const char* n : {"dvl_condump_list.ini", "dvl_cont_hi.cfg", "dvl_cont_lo.cfg", "dvl_master.cfg"})
            EXPECT_EQ(contentOf(dir.folder() + n), expectedCrlf("worked-example/" + mode + n)) << mode << n;
        EXPECT_EQ(dumpListLines(plan), dumpListLines(workedExample(perRun)));
    }
}

// Every timed run of every mode and preset names a log of its own, and the
// warm-ups and the game after the benchmark name none.
TEST(RunScript, EveryTimedRunHasItsOwnFrameLog) {
    RunPlan plan = workedExample(true);
    plan.txtDumps = true;
    plan.modes = {0, 11};
    plan.presets = {P::Normal, P::High, P::Maximum, P::Custom};
    std::vector<std::string> logs;
    // Two modes, three runs and four presets give 24 frame logs. Each name is cut from dvl_ to the
    // end of the line, so it keeps the closing quote.
    for (P id : plan.presets)
        for (const auto& line : continuationLines(plan, id))
            if (line.rfind("set ftlog", 0) == 0) logs.push_back(line.substr(line.find("dvl_")));
    EXPECT_EQ(logs.size(), 2u * 3u * 4u);
    std::vector<std::string> sorted = logs;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, unique returns end only when no two names are equal.
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "a log name is used twice";
    EXPECT_EQ(logs.front(), "dvl_0_1.lo_ft.txt\"");
    EXPECT_EQ(logs.back(), "dvl_11_3.cus_ft.txt\"");
    for (const auto& line : masterScriptLines(plan)) {
        // A line containing a1 followed by a quote is a warm-up, and any other line playing demo
        // FOUR is timed. Only timed lines call vstr ftlog, and only lines starting with Set done
        // reset cl_timedemoLog; rfind at 0 tests the prefix.
        bool warmUp = line.find("a1 \"") != std::string::npos;
        bool timed = line.find("demo FOUR") != std::string::npos && !warmUp;
        EXPECT_EQ(line.find("vstr ftlog") != std::string::npos, timed) << line;
        EXPECT_EQ(line.find("reset cl_timedemoLog") != std::string::npos, line.rfind("Set done", 0) == 0) << line;
    }
}

TEST(RunScript, UnwritableFolderNamesTheFile) {
    TempDir dir;
    // With a folder that does not exist, the failure names dvl_condump_list.ini and carries a
    // non-empty reason.
    auto failure = writeRunScript(workedExample(false), dir.folder() + "missing/");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->name, "dvl_condump_list.ini");
    EXPECT_FALSE(failure->reason.empty());
}

TEST(RunPlanFromSettings, ReadsTheWindowChoices) {
    SettingsModel s = SettingsModel::defaults();
    s.demos = {"FOUR.dm_66", "other.dm_66"};
    s.demoIndex = 1;
    s.values["Check10"] = 1;
    s.values["Check_custom"] = 1;
    s.values["Check_hi"] = 0;
    // On top of the defaults, Check10 adds mode 10, Check_custom adds Custom, and clearing
    // Check_hi drops High. demoIndex 1 picks other.dm_66, which is cut to "other", and the
    // prologue comes from the profile passed in.
    RunPlan p = makeRunPlan(s, rtcwProfile());
    EXPECT_EQ(p.modes, (std::vector<int>{3, 4, 6, 8, 9, 10}));
    EXPECT_EQ(p.presets, (std::vector<P>{P::Normal, P::Maximum, P::Custom}));
    EXPECT_EQ(p.runs, 3);
    EXPECT_FALSE(p.perRunDumps);
    EXPECT_FALSE(p.loop);
    EXPECT_EQ(p.demo, "other");
    EXPECT_EQ(p.prologue, rtcwProfile().masterPrologue);

    // Checking run1 instead of run3 gives one run, ThreeDump off with Option1 on gives per-run
    // dumps, and dloop turns looping on.
    s.values["run3"] = 0;
    s.values["run1"] = 1;
    s.values["ThreeDump"] = 0;
    s.values["Option1"] = 1;
    s.values["dloop"] = 1;
    s.demoIndex = -1;  // entries but none selected: the first is used
    p = makeRunPlan(s, quake3Profile());
    EXPECT_EQ(p.runs, 1);
    EXPECT_TRUE(p.perRunDumps);
    EXPECT_TRUE(p.loop);
    EXPECT_EQ(p.demo, "FOUR");
}

TEST(RunPlanFromSettings, DemoNameIsCutBeforeTheFirstPoint) {
    // The name is cut at the first point, so my demo.v2.dm_67 keeps only "my demo". An entry with
    // no point stays whole, and an empty entry stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"FOUR.dm_66", "FOUR"}, {"DEMO001", "DEMO001"}, {"my demo.v2.dm_67", "my demo"}, {"", ""}};
    for (auto [entry, name] : cases) EXPECT_EQ(demoNameOf(entry), name) << entry;
}
