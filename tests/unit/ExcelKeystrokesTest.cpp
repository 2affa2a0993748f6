// The keystrokes that type the last benchmark's results into a spreadsheet,
// built from the files a finished benchmark leaves in the data folder.
#include <gtest/gtest.h>

#include "results/ExcelKeystrokes.h"
#include "support/ExcelFixture.h"

using namespace dv;
using namespace dv::test;

namespace {

using Keys = std::vector<Keystroke>;

// Keystroke is {keys, wait}: W sets wait, N clears it, and show prints the two as W and N.
Keystroke W(const std::string& k) { return {k, true}; }
Keystroke N(const std::string& k) { return {k, false}; }

void add(Keys& keys, std::initializer_list<Keystroke> more) { keys.insert(keys.end(), more); }

// One line per keystroke, so a failed comparison of two lists shows the differing keystrokes as
// text lines rather than as vector elements.
std::string show(const Keys& keys) {
    std::string s;
    for (const auto& k : keys) s += (k.wait ? "W \"" : "N \"") + k.keys + "\"\n";
    return s;
}

// The header block for demo FOUR with the given presets and resolutions.
Keys header(std::initializer_list<const char*> presets, std::initializer_list<const char*> resolutions,
            const std::string& runs) {
    // The expected opening block. Every key waits except the demo name and the "Configuration
    // Files Run" label, and each preset and resolution is typed after three blanks.
    Keys k{W("Druvalo RESULTS"), W("{DOWN}"), W("BENCHMARK SETUP:  "), N("     Demo: FOUR"), W("{DOWN}"),
           N("     Configuration Files Run: ")};
    for (const char* p : presets) k.push_back(W(std::string("   ") + p));
    add(k, {W("{DOWN}"), W("     Resolutions Used: "), W("  ")});
    int i = 0;
    for (const char* r : resolutions) {
        k.push_back(W(std::string("   ") + r));
        // Only the fifth name is followed by a {DOWN}, and every later name stays on the second
        // line. With exactly five names, this {DOWN} and the closing one below come in a row.
        if (++i == 5) k.push_back(W("{DOWN}"));
    }
    // The runs text goes between the words unchanged, so "3" reads "...settings:3 times." and
    // "three" reads "...settings:three times.". Three {DOWN}s follow.
    add(k, {W("{DOWN}"), W("     Benchmarks run at these settings:" + runs + " times."), W("{DOWN}"), W("{DOWN}"),
            W("{DOWN}")});
    return k;
}

// Each preset's heading: a {DOWN}, the heading, another {DOWN}, then {HOME} back to the first
// column where its rows begin.
Keys title(const char* t) { return {W("{DOWN}"), W(t), W("{DOWN}"), W("{HOME}")}; }

} // namespace

// A con3 record keeps one dump per resolution with all its runs' values. Each dump is one row of
// values followed by AVERAGE: and the averaged text.
TEST(ExcelKeystrokes, GroupedRowsWithAveragesSingleValuesAndPresetsNotRun) {
    ExcelData d;
    d.setup("con3", {"Normal", "High"}, {"640x480", "1024x768"}, "3");
    d.list({"dvl_3.lo", "dvl_6.lo", "dvl_3.hi", "dvl_6.hi"});
    d.dump("dvl_3.lo", classicDump("640", "480", {"37.9", "38.1", "38.2"}));
    d.dump("dvl_6.lo", classicDump("1024", "768", {"25.2", "25.2"}));  // a short dump: two values averaged
    d.dump("dvl_3.hi", classicDump("640", "480", {"30"}));             // one value: no average
    d.dump("dvl_6.hi", classicDump("1024", "768", {"137.9", "7.9"}));

    ExcelKeystrokes out = buildExcelKeystrokes(d.data());
    EXPECT_EQ(out.failure, "");
    EXPECT_EQ(out.resultFileName, "dvl_120602_191502.txt");

    Keys want = header({"Normal", "High"}, {"640x480", "1024x768"}, "3");
    for (auto k : title("NORMAL Configuration File Settings:")) want.push_back(k);
    // 37.9 + 38.1 + 38.2 = 114.2, and 114.2 / 3 = 38.0666.., typed as 38.07.
    add(want, {W("(640x480) "), W("{RIGHT}"), W("37.9"), W("{RIGHT}"), W("38.1"), W("{RIGHT}"), W("38.2"),
               W("{RIGHT}"), W("AVERAGE:"), W("{RIGHT}"), W("38.07"), W("{DOWN}"), W("{HOME}")});
    add(want, {W("(1024x768) "), W("{RIGHT}"), W("25.2"), W("{RIGHT}"), W("25.2"), W("{RIGHT}"), W("AVERAGE:"),
               W("{RIGHT}"), W("25.2"), W("{DOWN}"), W("{HOME}")});
    add(want, {W("{DOWN}"), W("{HOME}")});  // the list ends
    for (auto k : title("HIGH Configuration File Settings:")) want.push_back(k);
    // A single value gets no AVERAGE: cell, and the row closes with two {DOWN}s before {HOME}.
    add(want, {W("(640x480) "), W("{RIGHT}"), W("30"), W("{RIGHT}"), W("{DOWN}"), W("{DOWN}"), W("{HOME}")});
    // 137.9 + 7.9 = 145.8, halved to 72.9.
    add(want, {W("(1024x768) "), W("{RIGHT}"), W("137.9"), W("{RIGHT}"), W("7.9"), W("{RIGHT}"), W("AVERAGE:"),
               W("{RIGHT}"), W("72.9"), W("{DOWN}"), W("{HOME}")});
    add(want, {W("{DOWN}"), W("{HOME}")});
    add(want, {W("{DOWN}"), W("{HOME}"), W("{DOWN}"), W("{HOME}")});  // Maximum and Custom were not run
    EXPECT_EQ(show(out.keys), show(want));
}

// A con1 record is per run: each dump holds one value, and as many consecutive list entries as
// there are runs (here three) make one row. That row's average is typed as its integer part only.
TEST(ExcelKeystrokes, PerRunRowsTypeTheIntegerPartOfTheAverage) {
    ExcelData d;
    d.setup("con1", {"Normal"}, {"640x480", "800x600"}, "3");
    d.list({"dvl_3_1.lo", "dvl_3_2.lo", "dvl_3_3.lo", "dvl_4_1.lo", "dvl_4_2.lo", "dvl_4_3.lo"});
    // 123.4 + 123.5 + 123.468 = 370.368, an average of 123.456; 97, 98, 99 average exactly 98.
    const char* v3[] = {"123.4", "123.5", "123.468"};
    const char* v4[] = {"97", "98", "99"};
    // j runs 0..2, so the entry suffixes are _1 to _3.
    for (int j = 0; j < 3; ++j) {
        d.dump("dvl_3_" + std::to_string(j + 1) + ".lo", classicDump("640", "480", {v3[j]}));
        d.dump("dvl_4_" + std::to_string(j + 1) + ".lo", classicDump("800", "600", {v4[j]}));
    }
    ExcelKeystrokes out = buildExcelKeystrokes(d.data());
    EXPECT_EQ(out.failure, "");

    Keys want = header({"Normal"}, {"640x480", "800x600"}, "3");
    for (auto k : title("NORMAL Configuration File Settings:")) want.push_back(k);
    add(want, {W("(640x480) "), W("{RIGHT}"), W("123.4"), W("{RIGHT}"), W("123.5"), W("{RIGHT}"), W("123.468"),
               W("{RIGHT}"), W("AVERAGE:"), W("{RIGHT}"), W("123"), W("{DOWN}"), W("{HOME}")});
    add(want, {W("(800x600) "), W("{RIGHT}"), W("97"), W("{RIGHT}"), W("98"), W("{RIGHT}"), W("99"), W("{RIGHT}"),
               W("AVERAGE:"), W("{RIGHT}"), W("98"), W("{DOWN}"), W("{HOME}")});
    // After per-run rows the closing {DOWN}/{HOME} pairs are typed without waiting, unlike the
    // grouped lists, where they wait.
    add(want, {N("{DOWN}"), N("{HOME}")});  // past the last filled slot
    for (int p = 0; p < 3; ++p) add(want, {N("{DOWN}"), N("{HOME}")});  // High, Maximum, Custom not run
    EXPECT_EQ(show(out.keys), show(want));
}

TEST(ExcelKeystrokes, PerRunGroupShortOfDumpsStopsThatPresetOnly) {
    ExcelData d;
    d.setup("con1", {"Normal", "High"}, {"640x480", "800x600"}, "2");
    // Normal's second group has only one of its two entries.
    d.list({"dvl_3_1.lo", "dvl_3_2.lo", "dvl_4_1.lo", "dvl_3_1.hi", "dvl_3_2.hi"});
    d.dump("dvl_3_1.lo", classicDump("640", "480", {"50.1"}));
    d.dump("dvl_3_2.lo", classicDump("640", "480", {"50.2"}));
    d.dump("dvl_4_1.lo", classicDump("800", "600", {"40.5"}));
    d.dump("dvl_3_1.hi", classicDump("640", "480", {"45"}));
    d.dump("dvl_3_2.hi", classicDump("640", "480", {"46"}));
    ExcelKeystrokes out = buildExcelKeystrokes(d.data());
    EXPECT_EQ(out.failure, "");

    Keys want = header({"Normal", "High"}, {"640x480", "800x600"}, "2");
    for (auto k : title("NORMAL Configuration File Settings:")) want.push_back(k);
    add(want, {W("(640x480) "), W("{RIGHT}"), W("50.1"), W("{RIGHT}"), W("50.2"), W("{RIGHT}"), W("AVERAGE:"),
               W("{RIGHT}"), W("50"), W("{DOWN}"), W("{HOME}")});
    add(want, {W("(800x600) "), W("{RIGHT}"), W("40.5"), W("{RIGHT}"),
               N("  AVG PROCESS FAIL:  BENCHMARK STOPPED EARLY."), N("{DOWN}"), N("{HOME}")});
    for (auto k : title("HIGH Configuration File Settings:")) want.push_back(k);
    add(want, {W("(640x480) "), W("{RIGHT}"), W("45"), W("{RIGHT}"), W("46"), W("{RIGHT}"), W("AVERAGE:"),
               W("{RIGHT}"), W("45"), W("{DOWN}"), W("{HOME}")});  // 45.5 rounds to 45.5: its integer part
    add(want, {N("{DOWN}"), N("{HOME}")});
    add(want, {N("{DOWN}"), N("{HOME}"), N("{DOWN}"), N("{HOME}")});
    EXPECT_EQ(show(out.keys), show(want));
}

// One preset keeps the header at a fixed length, so each case can check the keys that follow the
// resolutions label at a fixed index.
TEST(ExcelKeystrokes, ResolutionLineBreaksAfterTheFifthName) {
    struct Case {
        std::vector<std::string> resolutions;
        Keys tail;  // what follows "     Resolutions Used: ", "  "
    };
    const Case cases[] = {
        {{"320x240", "400x300", "512x384", "640x480", "800x600"},
         {W("   320x240"), W("   400x300"), W("   512x384"), W("   640x480"), W("   800x600"), W("{DOWN}"),
          W("{DOWN}"), W("     Benchmarks run at these settings:1 times.")}},
        {{"320x240", "400x300", "512x384", "640x480", "800x600", "960x720", "1024x768"},
         {W("   320x240"), W("   400x300"), W("   512x384"), W("   640x480"), W("   800x600"), W("{DOWN}"),
          W("   960x720"), W("   1024x768"), W("{DOWN}"), W("     Benchmarks run at these settings:1 times.")}},
        {{"640x480"}, {W("   640x480"), W("{DOWN}"), W("     Benchmarks run at these settings:1 times.")}},
    };
    for (const Case& c : cases) {
        ExcelData d;
        d.setup("con3", {"Custom"}, c.resolutions, "1");
        // An empty dump list: the cases differ only in their header.
        d.list({});
        ExcelKeystrokes out = buildExcelKeystrokes(d.data());
        EXPECT_EQ(out.failure, "");
        // Keys 0..9 are the title, {DOWN}, setup label, demo, {DOWN}, files label, "   Custom",
        // {DOWN}, the resolutions label and "  ", so the names start at 10. The ASSERT below
        // checks key 8 to hold this count.
        const std::size_t from = 10;  // after "     Resolutions Used: " and "  "
        ASSERT_EQ(out.keys[from - 2].keys, "     Resolutions Used: ");
        ASSERT_GE(out.keys.size(), from + c.tail.size());
        // Iterator offsets are signed, hence the casts from size_t.
        Keys got(out.keys.begin() + from, out.keys.begin() + static_cast<long>(from + c.tail.size()));
        EXPECT_EQ(show(got), show(c.tail)) << c.resolutions.size() << " resolutions";
    }
}

// Twelve resolutions fill a preset exactly: per run, twelve rows of three entries make 36 entries,
// and grouped, it is twelve entries with one per row.
TEST(ExcelKeystrokes, AllTwelveResolutionsFillEverySlot) {
    const std::vector<std::string> res{"320x240", "400x300", "512x384",  "640x480",   "800x600",   "960x720",
                                       "1024x768", "1152x864", "1280x1024", "1600x1200", "2048x1536", "856x480"};
    for (bool grouped : {false, true}) {
        ExcelData d;
        d.setup(grouped ? "con3" : "con1", {"Normal", "High"}, res, "3");
        std::vector<std::string> names;
        for (const char* ext : {".lo", ".hi"})
            for (int m = 0; m < 12; ++m)
                for (int j = 1; j <= (grouped ? 1 : 3); ++j) {
                    // Grouped names are dvl_<m>.ext; per-run ones are dvl_<m>_<j>.ext, one per run
                    // j.
                    std::string name = "dvl_" + std::to_string(m) + (grouped ? "" : "_" + std::to_string(j)) + ext;
                    names.push_back(name);
                    // The resolution is split at its 'x' into the width and height of the dump's
                    // mode line, so "1024x768" becomes "1024" and "768".
                    std::string w = res[m].substr(0, res[m].find('x')), h = res[m].substr(res[m].find('x') + 1);
                    // Grouped dumps hold three values averaging 61; per-run dumps hold 60 each,
                    // averaging 60.
                    d.dump(name, grouped ? classicDump(w, h, {"60", "61", "62"}) : classicDump(w, h, {"60"}));
                }
        d.list(names);
        ExcelKeystrokes out = buildExcelKeystrokes(d.data());
        EXPECT_EQ(out.failure, "");

        Keys want;
        for (const char* t : {"NORMAL Configuration File Settings:", "HIGH Configuration File Settings:"}) {
            for (auto k : title(t)) want.push_back(k);
            for (const auto& r : res) {
                add(want, {W("(" + r + ") "), W("{RIGHT}")});
                for (const char* v : grouped ? std::vector<const char*>{"60", "61", "62"}
                                             : std::vector<const char*>{"60", "60", "60"})
                    add(want, {W(v), W("{RIGHT}")});
                add(want, {W("AVERAGE:"), W("{RIGHT}"), W(grouped ? "61" : "60"), W("{DOWN}"), W("{HOME}")});
            }
            // Per-run: the last group starts at slot 34, then the slots run out.
            // Grouped: twelve rows use every row slot; nothing more is typed.
            if (!grouped) add(want, {N("{DOWN}"), N("{HOME}")});
        }
        // Maximum and Custom were not run: one pair each, waiting only when grouped.
        for (int p = 0; p < 2; ++p) add(want, {grouped ? W("{DOWN}") : N("{DOWN}"), grouped ? W("{HOME}") : N("{HOME}")});
        // The header comes first, so only the last want.size() keys are compared.
        ASSERT_GT(out.keys.size(), want.size());
        Keys got(out.keys.end() - static_cast<long>(want.size()), out.keys.end());
        EXPECT_EQ(show(got), show(want)) << (grouped ? "grouped" : "per-run");
    }
}

// The list names dvl_0.lo but the file is dvl_0.lo.txt. Its 69.1 fps line is read, and a single
// value gets no AVERAGE: cell.
TEST(ExcelKeystrokes, DumpSavedAsTxtIsReadForItsListName) {
    ExcelData d;
    d.setup("con3", {"Normal"}, {"320x240"}, "1");
    d.list({"dvl_0.lo"});
    d.dump("dvl_0.lo.txt", "MODE: 0, 320 x 240 fullscreen hz:N/A\n398 frames 5.8 seconds 69.1 fps 7.0/14.5/128.0/11.6 ms\n");
    ExcelKeystrokes out = buildExcelKeystrokes(d.data());
    EXPECT_EQ(out.failure, "");
    Keys want = header({"Normal"}, {"320x240"}, "1");
    for (auto k : title("NORMAL Configuration File Settings:")) want.push_back(k);
    add(want, {W("(320x240) "), W("{RIGHT}"), W("69.1"), W("{RIGHT}"), W("{DOWN}"), W("{DOWN}"), W("{HOME}")});
    add(want, {W("{DOWN}"), W("{HOME}")});
    for (int p = 0; p < 3; ++p) add(want, {W("{DOWN}"), W("{HOME}")});
    EXPECT_EQ(show(out.keys), show(want));
}

// An entry named by its size reads as a row like any other. After the presets comes a MEASURED ON
// block: graphics and driver come from the first dump's GL lines (vendor then version for the
// driver), the second dump's renderer goes unused, and processor, memory and system come from the
// given machine.
TEST(ExcelKeystrokes, ExtraSizesAreRowsAndTheDriverOfTheFirstDumpEndsTheList) {
    ExcelData d;
    d.setup("con3", {"Normal"}, {"320x240", "1920x1080"}, "1");
    d.list({"dvl_0.lo", "dvl_1920x1080.lo"});
    d.dump("dvl_0.lo.txt", "MODE: 0, 320 x 240 fullscreen hz:N/A\nGL_VENDOR: Mesa/X.org\n"
                           "GL_RENDERER: llvmpipe (LLVM 15.0.6, 256 bits)\nGL_VERSION: 4.5 Mesa 22.3.6\n"
                           "398 frames 5.8 seconds 69.1 fps 7.0/14.5/128.0/11.6 ms\n");
    d.dump("dvl_1920x1080.lo.txt", "MODE: -1, 1920 x 1080 fullscreen hz:N/A\nGL_RENDERER: not the first dump\n"
                                   "398 frames 40.0 seconds 9.9 fps 70.0/100.5/300.0/20.0 ms\n");
    ExcelKeystrokes out = buildExcelKeystrokes(d.data(), MachineInfo{"Test CPU", 8, 16384, "Test OS"});
    EXPECT_EQ(out.failure, "");
    Keys want = header({"Normal"}, {"320x240", "1920x1080"}, "1");
    for (auto k : title("NORMAL Configuration File Settings:")) want.push_back(k);
    add(want, {W("(320x240) "), W("{RIGHT}"), W("69.1"), W("{RIGHT}"), W("{DOWN}"), W("{DOWN}"), W("{HOME}")});
    add(want, {W("(1920x1080) "), W("{RIGHT}"), W("9.9"), W("{RIGHT}"), W("{DOWN}"), W("{DOWN}"), W("{HOME}")});
    add(want, {W("{DOWN}"), W("{HOME}")});
    for (int p = 0; p < 3; ++p) add(want, {W("{DOWN}"), W("{HOME}")});
    // 16384 is shown as "16.0 GB", and the parentheses from the renderer and the core count are
    // typed braced, as {(} and {)}.
    add(want, {W("{DOWN}"), W("{HOME}"), W("MEASURED ON:"), W("{DOWN}"), W("{HOME}"),
               W("     Graphics: llvmpipe {(}LLVM 15.0.6, 256 bits{)}"), W("{DOWN}"), W("{HOME}"),
               W("     Driver: Mesa/X.org 4.5 Mesa 22.3.6"), W("{DOWN}"), W("{HOME}"),
               W("     Processor: Test CPU {(}8 cores{)}"), W("{DOWN}"), W("{HOME}"), W("     Memory: 16.0 GB"),
               W("{DOWN}"), W("{HOME}"), W("     System: Test OS"), W("{DOWN}"), W("{HOME}")});
    EXPECT_EQ(show(out.keys), show(want));
}

TEST(ExcelKeystrokes, TextsFromTheFilesAreTypedAsTheyAre) {
    // sendKeysLiteral puts each of + ^ % ~ ( ) { } [ ] in braces and leaves other characters
    // alone.
    EXPECT_EQ(sendKeysLiteral("FOUR"), "FOUR");
    EXPECT_EQ(sendKeysLiteral("a+b^c%d~e(f)g{h}i[j]"), "a{+}b{^}c{%}d{~}e{(}f{)}g{{}h{}}i{[}j{]}");
    ExcelData d;
    // The fifth argument is the demo name; key 3, the demo line, types it escaped and without
    // waiting.
    d.setup("con3", {}, {}, "1", "tour~(2)");
    d.list({});
    ExcelKeystrokes out = buildExcelKeystrokes(d.data());
    ASSERT_GT(out.keys.size(), 3u);
    EXPECT_EQ(out.keys[3], N("     Demo: tour{~}{(}2{)}"));
}

// Each case lays out a data folder, then expects a failure text and the keys the list ends with.
// Everything typed before the failure stays in the list.
TEST(ExcelKeystrokes, UnreadableInputStopsTheListAndSaysWhy) {
    struct Case {
        const char* what;
        void (*lay)(const ExcelData&);
        const char* failure;
        Keys lastKeys;  // how the list ends
    };
    const Case cases[] = {
        {"missing dump", [](const ExcelData& d) { d.setup("con3", {"Normal"}, {"640x480", "800x600"}, "3");
                                                  d.list({"dvl_3.lo", "dvl_4.lo"});
                                                  d.dump("dvl_3.lo", classicDump("640", "480", {"37.9", "38.1"})); },
         "the console dump dvl_4.lo is missing or cannot be read.",
         {W("AVERAGE:"), W("{RIGHT}"), W("38"), W("{DOWN}"), W("{HOME}")}},
        {"no mode line", [](const ExcelData& d) { d.setup("con3", {"Normal"}, {"640x480"}, "1");
                                                  d.list({"dvl_3.lo"});
                                                  // A frame-rate line with no MODE: line stops the
                                                  // list right after Normal's heading, before any row
                                                  // label.
                                                  d.dump("dvl_3.lo", "1260 frames, 33.2 seconds: 37.9 fps\n"); },
         "the console dump dvl_3.lo has no screen mode line (\"MODE:\").",
         {W("{DOWN}"), W("NORMAL Configuration File Settings:"), W("{DOWN}"), W("{HOME}")}},
        {"no result", [](const ExcelData& d) { d.setup("con3", {"Normal"}, {"640x480"}, "1");
                                               // This case has no result at all, and the next has
                                               // four values against three runs: either way the row
                                               // label is typed, then the list stops.
                                               d.list({"dvl_3.lo"});
                                               d.dump("dvl_3.lo", classicDump("640", "480", {})); },
         "the console dump dvl_3.lo holds no frame-rate result.", {W("(640x480) "), W("{RIGHT}")}},
        {"four results", [](const ExcelData& d) { d.setup("con3", {"Normal"}, {"640x480"}, "3");
                                                  d.list({"dvl_3.lo"});
                                                  d.dump("dvl_3.lo", classicDump("640", "480", {"1", "2", "3", "4"})); },
         "the console dump dvl_3.lo holds more than three frame-rate results.", {W("(640x480) "), W("{RIGHT}")}},
        {"per-run dump without result", [](const ExcelData& d) { d.setup("con1", {"High"}, {"640x480"}, "2");
                                                                  d.list({"dvl_3_1.hi", "dvl_3_2.hi"});
                                                                  d.dump("dvl_3_1.hi", classicDump("640", "480", {"70"}));
                                                                  // The second run's dump is empty, so the row stops
                                                                  // after the first run's 70.
                                                                  d.dump("dvl_3_2.hi", classicDump("640", "480", {})); },
         "the console dump dvl_3_2.hi holds no frame-rate result.", {W("70"), W("{RIGHT}")}},
        {"37 dumps for one preset", [](const ExcelData& d) { d.setup("con1", {"Normal"}, {"640x480"}, "3");
                                                             // 37 copies of one name: the count alone breaks the
                                                             // 36-entry limit, no dump is written, and the list
                                                             // ends with the header.
                                                             std::vector<std::string> n(37, "dvl_3_1.lo");
                                                             d.list(n); },
         "the dump list names more than 36 dumps for the Normal settings.",
         {W("{DOWN}"), W("{DOWN}"), W("{DOWN}")}},
        {"no dump list", [](const ExcelData& d) { d.setup("con3", {"Normal"}, {"640x480"}, "3"); },
         "the dump list dvl_condump_list.ini could not be read.", {W("{DOWN}"), W("{DOWN}"), W("{DOWN}")}},
        {"runs not a number", [](const ExcelData& d) { d.setup("con1", {"Normal"}, {"640x480"}, "three");
                                                       d.list({}); },
         "the setup record dvl_setup.ini has \"three\" where the number of runs should stand.",
         {W("     Benchmarks run at these settings:three times."), W("{DOWN}"), W("{DOWN}"), W("{DOWN}")}},
        {"setup record cut short", [](const ExcelData& d) { d.dir.write("baseq3/dvl_setup.ini", "con3\r\nFOUR\r\n2\r\nNormal\r\n");
                                                            d.list({}); },
         "the setup record dvl_setup.ini cannot be used: it ends before the names of its presets.", {}},
    };
    for (const Case& c : cases) {
        ExcelData d;
        c.lay(d);
        ExcelKeystrokes out = buildExcelKeystrokes(d.data());
        EXPECT_EQ(out.failure, c.failure) << c.what;
        ASSERT_GE(out.keys.size(), c.lastKeys.size()) << c.what;
        Keys got(out.keys.end() - static_cast<long>(c.lastKeys.size()), out.keys.end());
        EXPECT_EQ(show(got), show(c.lastKeys)) << c.what;
        // With no expected tail, the comparison above proves nothing, so the whole list must be
        // empty.
        if (c.lastKeys.empty()) {
            EXPECT_TRUE(out.keys.empty()) << c.what;
        }
    }
}
