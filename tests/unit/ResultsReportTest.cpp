/*
 * Checks the text report made from benchmark dumps. Each test describes a bench in a Bench: its
 * setup lines go through parseSetupRecord, its dump texts are written into a temp folder, and
 * readDumpTable with collectResults turns the listed names into BenchmarkResults.
 * renderResultsReport then renders those with a game profile, and the result is compared with
 * head() plus each preset's block, joined by crlf. Beyond layout and rounding, the tests show
 * where collecting stops (a missing dump, a group short of entries, a missing later run) and the
 * problems the report lists at its end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "profile/GameProfile.h"
#include "results/BenchmarkResults.h"
#include "results/DumpTable.h"
#include "results/ResultsReport.h"
#include "support/ResultsFixture.h"
#include "support/TempDir.h"

namespace {

using Lines = std::vector<std::string>;

// Defaults describe one preset, one resolution and three runs. Mode "con1" is what the per-run
// tests use, with names like dvl_3_1.lo; the grouped tests set "con3", with names like dvl_3.lo.
struct Bench {
    std::string mode = "con1";
    Lines presets = {"Normal"};
    Lines resolutions = {"640x480"};
    std::string runs = "3";
    // Dump names in the order the dump table gets them.
    Lines list;
    // File name to content, written into the folder before reading. A name may differ from its
    // list entry, as "dvl_4.lo.txt" does, or be absent to model a dump that was never written.
    std::map<std::string, std::string> dumps;

    // The order is mode, demo, preset count and names, resolution count and names, runs, report
    // name, start time and comment; head() expects those same texts back.
    Lines setupLines() const {
        Lines l = {mode, "FOUR", std::to_string(presets.size())};
        l.insert(l.end(), presets.begin(), presets.end());
        l.push_back(std::to_string(resolutions.size()));
        l.insert(l.end(), resolutions.begin(), resolutions.end());
        l.push_back(runs);
        l.push_back("dvl_120602_191502.txt");
        l.push_back("Friday, December 06, 2002  07:15:02 PM");
        l.push_back("new driver");
        return l;
    }
};

// A setup that fails to parse only records a failure here, and collecting still goes on with
// whatever was parsed.
dv::BenchmarkResults collect(const Bench& b, const dv::test::TempDir& dir) {
    for (const auto& [name, text] : b.dumps) dir.write(name, text);
    dv::SetupRecord setup;
    std::string error;
    EXPECT_TRUE(dv::parseSetupRecord(b.setupLines(), setup, error)) << error;
    return dv::collectResults(setup, dv::readDumpTable(b.list, setup, dir.folder()));
}

// Each call gets a fresh temp folder, so dumps from one report never reach another.
std::string report(const Bench& b, const dv::GameProfile& profile = dv::quake3Profile(),
                   const std::string& name = "dvl_120602_191502.txt") {
    dv::test::TempDir dir;
    return dv::renderResultsReport(profile, name, collect(b, dir));
}

// The head and setup block for the usual bench: one preset, the given
// resolution lines, runs line "3".
Lines head(const Lines& resolutionLines, const std::string& presetsLine = "  CFG FILES RUN:  Normal  ",
           const std::string& runsLine = " NUMBER OF RUNS:  3 times.") {
    // The blank line " " after COMMENT and the two trailing blanks after "BENCHMARK SETUP:" are
    // part of the expected bytes.
    Lines l = {"--------------------- Druvalo RESULTS ---------------------",
               "",
               "      FILE:  dvl_120602_191502.txt",
               "START TIME:  Friday, December 06, 2002  07:15:02 PM",
               "   COMMENT:  new driver",
               " ",
               "BENCHMARK SETUP:  ",
               "----------------",
               "           DEMO:  FOUR",
               presetsLine};
    l.insert(l.end(), resolutionLines.begin(), resolutionLines.end());
    l.push_back(runsLine);
    l.push_back("");
    return l;
}

// Takes the left list by value and returns it with the right list appended, so expected texts can
// be built as head(...) + Lines{...}.
Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ResultsReport, PerRunTwoResolutionsThreeRunsTwoPresets) {
    Bench b;
    b.presets = {"Normal", "High"};
    b.resolutions = {"640x480", "1024x768"};
    b.list = {"dvl_3_1.lo", "dvl_3_2.lo", "dvl_3_3.lo", "dvl_6_1.lo", "dvl_6_2.lo", "dvl_6_3.lo",
              "dvl_3_1.hi", "dvl_3_2.hi", "dvl_3_3.hi", "dvl_6_1.hi", "dvl_6_2.hi", "dvl_6_3.hi"};
    const char* lo3[] = {"37.9", "38.2", "38.1"};
    const char* lo6[] = {"25.1", "25.3", "25.2"};
    const char* hi3[] = {"137.9", "138.2", "138.1"};
    const char* hi6[] = {"9.9", "10.1", "100.3"};
    for (int j = 0; j < 3; ++j) {
        std::string n = std::to_string(j + 1);
        b.dumps["dvl_3_" + n + ".lo"] = dvtest::classicDump("640", "480", {lo3[j]});
        b.dumps["dvl_6_" + n + ".lo"] = dvtest::classicDump("1024", "768", {lo6[j]});
        b.dumps["dvl_3_" + n + ".hi"] = dvtest::classicDump("640", "480", {hi3[j]});
        b.dumps["dvl_6_" + n + ".hi"] = dvtest::classicDump("1024", "768", {hi6[j]});
    }
    auto expected = head({"RESOLUTIONS RUN:  640x480 1024x768 "}, "  CFG FILES RUN:  Normal High  ") +
                    Lines{"",
                          "NORMAL Configuration File Settings:",
                          "  (640x480)  37.9,  38.2,  38.1,   AVERAGE FPS:   38.07 ",
                          " (1024x768)  25.1,  25.3,  25.2,   AVERAGE FPS:   25.20",
                          "",
                          "HIGH Configuration File Settings:",
                          "  (640x480) 137.9, 138.2, 138.1,   AVERAGE FPS:  138.07 ",
                          " (1024x768)   9.9,  10.1, 100.3,   AVERAGE FPS:   40.1"};
    // 40.1 has one decimal: written as text with a "0" added.
    expected.back() += "0";
    EXPECT_EQ(report(b), dvtest::crlf(expected));
}

// With one run the row gets no AVERAGE cell; "7" is padded to the same width as "12.5".
TEST(ResultsReport, GroupedOneRunHasNoAverage) {
    Bench b;
    b.mode = "con3";
    b.runs = "1";
    b.resolutions = {"1600x1200", "800x600"};
    b.list = {"dvl_9.lo", "dvl_4.lo"};
    b.dumps["dvl_9.lo"] = dvtest::classicDump("1600", "1200", {"12.5"});
    b.dumps["dvl_4.lo"] = dvtest::classicDump("800", "600", {"7"});
    auto expected = head({"RESOLUTIONS RUN:  1600x1200 800x600 "}, "  CFG FILES RUN:  Normal  ",
                         " NUMBER OF RUNS:  1 times.") +
                    Lines{"", "NORMAL Configuration File Settings:", "(1600x1200)  12.5, ", "  (800x600)     7, "};
    EXPECT_EQ(report(b), dvtest::crlf(expected));
}

// The first grouped dump holds only two of the three values; the average is taken over those two,
// (5.2 + 5.3) / 2 = 5.25. 38, 37.9 and 38.1 add up to 114, so the average is exactly 38 and is
// shown with no decimals.
TEST(ResultsReport, GroupedShortDumpAveragesTheValuesFound) {
    Bench b;
    b.mode = "con3";
    b.presets = {"Custom"};
    b.resolutions = {"640x480", "1024x768"};
    b.list = {"dvl_3.cus", "dvl_6.cus"};
    b.dumps["dvl_3.cus"] = dvtest::classicDump("640", "480", {"5.2", "5.3"});
    b.dumps["dvl_6.cus"] = dvtest::classicDump("1024", "768", {"38", "37.9", "38.1"});
    auto expected = head({"RESOLUTIONS RUN:  640x480 1024x768 "}, "  CFG FILES RUN:  Custom  ") +
                    Lines{"", "CUSTOM Configuration File Settings:",
                          "  (640x480)   5.2,   5.3,   AVERAGE FPS:   5.25 ",
                          " (1024x768)    38,  37.9,  38.1,   AVERAGE FPS:    38 "};
    EXPECT_EQ(report(b), dvtest::crlf(expected));
}

// The first five names stay on the first line and every other name goes on one second line. With
// exactly five, that second line is still there, empty.
TEST(ResultsReport, ResolutionLineBreaksAfterTheFifthName) {
    Bench seven;
    seven.resolutions = {"320x240", "400x300", "512x384", "640x480", "800x600", "960x720", "1024x768"};
    EXPECT_EQ(report(seven), dvtest::crlf(head({"RESOLUTIONS RUN:  320x240 400x300 512x384 640x480 800x600 ",
                                                "960x720 1024x768 "})));
    Bench five;
    five.resolutions = {"320x240", "400x300", "512x384", "640x480", "800x600"};
    EXPECT_EQ(report(five),
              dvtest::crlf(head({"RESOLUTIONS RUN:  320x240 400x300 512x384 640x480 800x600 ", ""})));
    Bench twelve;
    twelve.resolutions = {"320x240",  "400x300",   "512x384",   "640x480",   "800x600",   "960x720",
                          "1024x768", "1152x864", "1280x1024", "1600x1200", "2048x1536", "856x480"};
    EXPECT_EQ(report(twelve),
              dvtest::crlf(head({"RESOLUTIONS RUN:  320x240 400x300 512x384 640x480 800x600 ",
                                 "960x720 1024x768 1152x864 1280x1024 1600x1200 2048x1536 856x480 "})));
}

// 10.05 and 10.06 average 10.055, and 10.06 and 10.07 average 10.065; both halves round to the
// even digit, giving 10.06 in each case. A double near 10.055 sits just below it, so rounding it
// directly would give 10.05.
TEST(ResultsReport, HalfwayAveragesRoundToEvenNotAsBinaryWould) {
    Bench b;
    b.runs = "2";
    b.resolutions = {"640x480", "800x600"};
    b.list = {"dvl_3_1.lo", "dvl_3_2.lo", "dvl_4_1.lo", "dvl_4_2.lo"};
    b.dumps["dvl_3_1.lo"] = dvtest::classicDump("640", "480", {"10.05"});
    b.dumps["dvl_3_2.lo"] = dvtest::classicDump("640", "480", {"10.06"});
    b.dumps["dvl_4_1.lo"] = dvtest::classicDump("800", "600", {"10.06"});
    b.dumps["dvl_4_2.lo"] = dvtest::classicDump("800", "600", {"10.07"});
    auto expected = head({"RESOLUTIONS RUN:  640x480 800x600 "}, "  CFG FILES RUN:  Normal  ",
                         " NUMBER OF RUNS:  2 times.") +
                    Lines{"", "NORMAL Configuration File Settings:",
                          "  (640x480) 10.05, 10.06,   AVERAGE FPS:   10.06 ",
                          "  (800x600) 10.06, 10.07,   AVERAGE FPS:   10.06 "};
    EXPECT_EQ(report(b), dvtest::crlf(expected));
}

// A label is "(WxH) " right-aligned in 12 characters, and a longer one overflows, as "(10000x1000)
// " does. A value is right-aligned in 5 characters before ", ", and an empty value is just ", ".
TEST(ResultsReport, RowPieces) {
    struct LabelCase {
        const char *w, *h, *label;
    } labels[] = {{"640", "480", "  (640x480) "}, {"1024", "768", " (1024x768) "},
                  {"1600", "1200", "(1600x1200) "}, {"320", "24", "   (320x24) "},
                  {"10000", "1000", "(10000x1000) "}, {"?", "?", "(?x?) "}};
    for (const auto& c : labels) EXPECT_EQ(dv::rowLabel(c.w, c.h), c.label);

    struct ValueCase {
        const char *value, *cell;
    } values[] = {{"7", "    7, "}, {"7.9", "  7.9, "}, {"37.9", " 37.9, "}, {"137.9", "137.9, "},
                  {"1137.9", "1137.9, "}, {"", ", "}};
    for (const auto& c : values) EXPECT_EQ(dv::valueCell(c.value), c.cell);

    struct AverageCase {
        const char *average, *cell;
    } averages[] = {{"38.07", "  AVERAGE FPS:   38.07 "}, {"25.2", "  AVERAGE FPS:   25.20"},
                    {"138.07", "  AVERAGE FPS:  138.07 "}, {"5.25", "  AVERAGE FPS:   5.25 "},
                    {"38", "  AVERAGE FPS:    38 "},       {"138.1", "  AVERAGE FPS:  138.10"},
                    {"5.2", "  AVERAGE FPS:   5.20"},      {"1000.25", "  AVERAGE FPS:  1000.25 "},
                    // Whole numbers: up to three characters the pad counts one integer
                    // digit fewer than the text has; from four on, two.
                    {"138", "  AVERAGE FPS:   138 "},      {"1000", "  AVERAGE FPS:   1000 "},
                    {"7", "  AVERAGE FPS:  7 "}};
    for (const auto& c : averages) EXPECT_EQ(dv::averageCell(c.average), c.cell) << c.average;
}

// The RTCW profile changes only the title line and the file name.
TEST(ResultsReport, RtcwTitleAndReportName) {
    Bench b;
    auto text = report(b, dv::rtcwProfile(), "rtcw_dvl_120602_191502.txt");
    auto lines = head({"RESOLUTIONS RUN:  640x480 "});
    lines[0] = "------------------- RTCW Druvalo RESULTS ---------------------";
    lines[2] = "      FILE:  rtcw_dvl_120602_191502.txt";
    EXPECT_EQ(text, dvtest::crlf(lines));
}

// --- Where reading stops ----------------------------------------------------

Bench groupedTwoPresets() {
    Bench b;
    b.mode = "con3";
    b.presets = {"Normal", "High"};
    b.resolutions = {"640x480", "1024x768"};
    b.list = {"dvl_3.lo", "dvl_6.lo", "dvl_3.hi", "dvl_6.hi"};
    b.dumps["dvl_3.lo"] = dvtest::classicDump("640", "480", {"37.9", "38.2", "38.1"});
    b.dumps["dvl_6.lo"] = dvtest::classicDump("1024", "768", {"25.1", "25.3", "25.2"});
    // No text is given for dvl_6.hi, though it is listed.
    b.dumps["dvl_3.hi"] = dvtest::classicDump("640", "480", {"30.1", "30.2", "30.3"});
    return b;
}

TEST(ResultsReport, MissingDumpMidWayCutsTheReportAfterTheLastRow) {
    Bench b = groupedTwoPresets();  // dvl_6.hi was never written
    dv::test::TempDir dir;
    auto results = collect(b, dir);
    // Collecting stops at the first listed dump that is missing. This is not counted as a problem,
    // so the report has no PROBLEMS FOUND section and ends after the last complete row.
    EXPECT_EQ(results.stop, dv::ResultsStop::MissingDump);
    EXPECT_EQ(results.stopDump, "dvl_6.hi");
    EXPECT_TRUE(results.problems.empty());
    auto expected = head({"RESOLUTIONS RUN:  640x480 1024x768 "}, "  CFG FILES RUN:  Normal High  ") +
                    Lines{"",
                          "NORMAL Configuration File Settings:",
                          "  (640x480)  37.9,  38.2,  38.1,   AVERAGE FPS:   38.07 ",
                          " (1024x768)  25.1,  25.3,  25.2,   AVERAGE FPS:   25.20",
                          "",
                          "HIGH Configuration File Settings:",
                          "  (640x480)  30.1,  30.2,  30.3,   AVERAGE FPS:   30.20"};
    EXPECT_EQ(dv::renderResultsReport(dv::quake3Profile(), "dvl_120602_191502.txt", results), dvtest::crlf(expected));
}

TEST(ResultsReport, PerRunGroupShortOfEntriesEndsWithTheOpenRow) {
    Bench b;
    b.list = {"dvl_3_1.lo", "dvl_3_2.lo"};  // three runs asked, two listed
    b.dumps["dvl_3_1.lo"] = dvtest::classicDump("640", "480", {"37.9"});
    b.dumps["dvl_3_2.lo"] = dvtest::classicDump("640", "480", {"38.2"});
    dv::test::TempDir dir;
    auto results = collect(b, dir);
    // Three runs asked for but only two names listed gives GroupShort. The report then ends on the
    // open row's two cells, with no average.
    EXPECT_EQ(results.stop, dv::ResultsStop::GroupShort);
    std::string expected = dvtest::crlf(head({"RESOLUTIONS RUN:  640x480 "}) +
                                        Lines{"", "NORMAL Configuration File Settings:"}) +
                           "  (640x480)  37.9,  38.2, ";
    EXPECT_EQ(dv::renderResultsReport(dv::quake3Profile(), "dvl_120602_191502.txt", results), expected);
}

TEST(ResultsReport, EmptyDumpListGivesHeadAndSetupOnly) {
    Bench b;
    dv::test::TempDir dir;
    auto results = collect(b, dir);
    // An empty list is no stop at all; there are no presets, so only the head and setup are
    // rendered.
    EXPECT_EQ(results.stop, dv::ResultsStop::None);
    EXPECT_TRUE(results.presets.empty());
    EXPECT_EQ(dv::renderResultsReport(dv::quake3Profile(), "dvl_120602_191502.txt", results),
              dvtest::crlf(head({"RESOLUTIONS RUN:  640x480 "})));
}

TEST(ResultsReport, LaterRunDumpMissingIsNamedAtTheEnd) {
    Bench b;
    b.resolutions = {"640x480", "1024x768"};
    b.list = {"dvl_3_1.lo", "dvl_3_2.lo", "dvl_3_3.lo", "dvl_6_1.lo", "dvl_6_2.lo", "dvl_6_3.lo"};
    b.dumps["dvl_3_1.lo"] = dvtest::classicDump("640", "480", {"37.9"});
    b.dumps["dvl_3_2.lo"] = dvtest::classicDump("640", "480", {"38.2"});
    b.dumps["dvl_3_3.lo"] = dvtest::classicDump("640", "480", {"38.1"});
    b.dumps["dvl_6_1.lo"] = dvtest::classicDump("1024", "768", {"25.1"});
    // dvl_6_2.lo is listed but not written, while dvl_6_3.lo exists.
    b.dumps["dvl_6_3.lo"] = dvtest::classicDump("1024", "768", {"25.2"});
    dv::test::TempDir dir;
    auto results = collect(b, dir);
    // Reading that row stops at the gap: 25.2 from run 3 is never shown, and the problem is named
    // at the end.
    EXPECT_EQ(results.stop, dv::ResultsStop::MissingRunDump);
    EXPECT_EQ(results.stopDump, "dvl_6_2.lo");
    auto expected = head({"RESOLUTIONS RUN:  640x480 1024x768 "}) +
                    Lines{"",
                          "NORMAL Configuration File Settings:",
                          "  (640x480)  37.9,  38.2,  38.1,   AVERAGE FPS:   38.07 ",
                          " (1024x768)  25.1, ",
                          "",
                          "PROBLEMS FOUND:",
                          "  Normal 1024x768: dvl_6_2.lo is missing; the benchmark stopped before run 2."};
    EXPECT_EQ(dv::renderResultsReport(dv::quake3Profile(), "dvl_120602_191502.txt", results), dvtest::crlf(expected));
}

// A dump with no mode line keeps its value under the label "(?x?)". A dump with no result shows
// "--" and is left out of the average, so 25.1 alone averages to 25.10.
TEST(ResultsReport, DumpsWithoutModeOrResultKeepTheRestAndSayWhatIsMissing) {
    Bench b;
    b.runs = "2";
    b.resolutions = {"640x480", "1024x768"};
    b.list = {"dvl_3_1.lo", "dvl_3_2.lo", "dvl_6_1.lo", "dvl_6_2.lo"};
    b.dumps["dvl_3_1.lo"] = "1260 frames, 33.2 seconds: 37.9 fps\n";  // no mode line
    b.dumps["dvl_3_2.lo"] = dvtest::classicDump("640", "480", {"38.3"});
    b.dumps["dvl_6_1.lo"] = dvtest::classicDump("1024", "768", {"25.1"});
    b.dumps["dvl_6_2.lo"] = "MODE: 6, 1024 x 768 fullscreen\nerror: demo not found\n";  // no result
    auto expected = head({"RESOLUTIONS RUN:  640x480 1024x768 "}, "  CFG FILES RUN:  Normal  ",
                         " NUMBER OF RUNS:  2 times.") +
                    Lines{"",
                          "NORMAL Configuration File Settings:",
                          "      (?x?)  37.9,  38.3,   AVERAGE FPS:   38.1" "0",
                          " (1024x768)  25.1,    --,   AVERAGE FPS:   25.1" "0",
                          "",
                          "PROBLEMS FOUND:",
                          "  Normal 640x480: dvl_3_1.lo holds no screen mode line (\"MODE:\").",
                          "  Normal 1024x768: dvl_6_2.lo holds no frame-rate result (run 2)."};
    EXPECT_EQ(report(b), dvtest::crlf(expected));
}

// Zero results leave a label with no cells. Four results exceed the three a benchmark makes, so
// there is no average. The list name dvl_4.lo is found as dvl_4.lo.txt, and "inf" is no decimal
// number, so that row has no average either.
TEST(ResultsReport, GroupedDumpWithNoneOrTooManyResultsHasNoAverage) {
    Bench b;
    b.mode = "con3";
    b.resolutions = {"640x480", "1024x768", "800x600"};
    b.list = {"dvl_3.lo", "dvl_6.lo", "dvl_4.lo"};
    b.dumps["dvl_3.lo"] = dvtest::classicDump("640", "480", {});
    b.dumps["dvl_6.lo"] = dvtest::classicDump("1024", "768", {"25.1", "25.3", "25.2", "25.4"});
    b.dumps["dvl_4.lo.txt"] = dvtest::classicDump("800", "600", {"inf", "40.0"});
    auto expected = head({"RESOLUTIONS RUN:  640x480 1024x768 800x600 "}) +
                    Lines{"",
                          "NORMAL Configuration File Settings:",
                          "  (640x480) ",
                          " (1024x768)  25.1,  25.3,  25.2,  25.4, ",
                          "  (800x600)   inf,  40.0, ",
                          "",
                          "PROBLEMS FOUND:",
                          "  Normal 640x480: dvl_3.lo holds no frame-rate result.",
                          "  Normal 1024x768: dvl_6.lo holds 4 frame-rate results where a benchmark makes at most 3; "
                          "no average was taken.",
                          "  Normal 800x600: a frame rate is no decimal number; no average was taken."};
    EXPECT_EQ(report(b), dvtest::crlf(expected));
}

// The current engine's line carries frames, seconds and fps, then min/avg/max/stddev in ms.
// fileName records the file actually read, with its .txt suffix. (69.1 + 67.4) / 2 = 68.25.
TEST(ResultsReport, CurrentEnginesTxtDumpsGiveTheirFigures) {
    Bench b;
    b.mode = "con3";
    b.runs = "2";
    b.list = {"dvl_3.lo"};
    b.dumps["dvl_3.lo.txt"] = "MODE: 3, 640 x 480 fullscreen hz:N/A\r\n"
                              "398 frames 5.8 seconds 69.1 fps 7.0/14.5/128.0/11.6 ms\r\n"
                              "398 frames 5.9 seconds 67.4 fps 7.1/14.8/120.0/11.0 ms\r\n";
    dv::test::TempDir dir;
    auto results = collect(b, dir);
    ASSERT_EQ(results.presets.size(), 1u);
    const auto& row = results.presets[0].rows.at(0);
    EXPECT_EQ(row.requested, "640x480");
    ASSERT_EQ(row.runs.size(), 2u);
    EXPECT_EQ(row.runs[0].fileName, "dvl_3.lo.txt");
    EXPECT_EQ(row.runs[1].result.frames, "398");
    EXPECT_EQ(row.runs[1].result.seconds, "5.9");
    EXPECT_EQ(row.runs[1].result.frameTimes->max, "120.0");
    auto expected = head({"RESOLUTIONS RUN:  640x480 "}, "  CFG FILES RUN:  Normal  ", " NUMBER OF RUNS:  2 times.") +
                    Lines{"", "NORMAL Configuration File Settings:", "  (640x480)  69.1,  67.4,   AVERAGE FPS:   68.25 "};
    EXPECT_EQ(dv::renderResultsReport(dv::quake3Profile(), "dvl_120602_191502.txt", results), dvtest::crlf(expected));
}

// For one to three runs the list alternates .lo and .hi names for each resolution, yet each preset
// still collects its own twelve rows in order. Every run of resolution m holds m.5, so the last
// row averages 11.5. The dumps' 640x480 mode is never compared with the names "rN".
TEST(ResultsReport, AllTwelveResolutionsPerRunThenTheNextPreset) {
    for (int n = 1; n <= 3; ++n) {
        Bench b;
        b.presets = {"Normal", "High"};
        b.runs = std::to_string(n);
        b.resolutions.clear();
        for (int m = 0; m < 12; ++m) {
            b.resolutions.push_back("r" + std::to_string(m));
            for (const char* ext : {".lo", ".hi"})
                for (int j = 1; j <= n; ++j) {
                    std::string name = "dvl_" + std::to_string(m) + "_" + std::to_string(j) + ext;
                    b.list.push_back(name);
                    b.dumps[name] = dvtest::classicDump("640", "480", {std::to_string(m) + ".5"});
                }
        }
        dv::test::TempDir dir;
        auto results = collect(b, dir);
        EXPECT_EQ(results.stop, dv::ResultsStop::None);
        ASSERT_EQ(results.presets.size(), 2u);
        for (const auto& p : results.presets) {
            ASSERT_EQ(p.rows.size(), 12u);
            EXPECT_EQ(p.rows[11].requested, "r11");
            EXPECT_EQ(p.rows[11].runs.size(), static_cast<std::size_t>(n));
            EXPECT_EQ(p.rows[11].average, "11.5");
        }
    }
}

} // namespace
