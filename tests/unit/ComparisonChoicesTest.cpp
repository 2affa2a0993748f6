// Which archived results the comparison offers, how it names them and which
// two it compares first, on a folder of archived results of both editions,
// an empty one, a damaged one and reports with and without comments.
#include <gtest/gtest.h>

#include "results/ComparisonChoices.h"
#include "results/RawDataCsv.h"
#include "support/TempDir.h"

namespace dv {
namespace {

// Builds one Normal 640x480 row with a run per given fps. An empty list makes a benchmark with no
// results.
TimedBenchmark bench(const std::string& edition, std::vector<std::string> fps) {
    TimedBenchmark b;
    b.edition = edition;
    TimedRow r;
    r.preset = "Normal";
    r.resolution = "640x480";
    r.hasMode = true;
    r.width = "640";
    r.height = "480";
    for (auto& f : fps) r.runs.push_back(DumpResult{f, "", "", std::nullopt});
    b.rows.push_back(r);
    return b;
}

// A minimal report with CR LF line ends whose COMMENT line carries the given text.
std::string report(const std::string& comment) {
    return "Druvalo Results\r\n\r\n      FILE:  x.txt\r\nSTART TIME:  19:15:02\r\n   COMMENT:  " + comment + "\r\n";
}

// The date-named files read as month, day, two-digit year, then hour, minute and second. For
// example, 120602_191502 becomes 2002-12-06 19:15 in the labels below.
struct Archive {
    Archive() {
        const std::string r = "User Results/";
        dir.write(r + "dvl_120602_191502.csv", rawDataCsv(bench("quake3", {"38.1", "38.0"})));
        // Trailing blanks in the comment are dropped from the label.
        dir.write(r + "dvl_120602_191502.txt", report("old driver  "));
        dir.write(r + "dvl_121002_200000.csv", rawDataCsv(bench("quake3", {"42"})));
        dir.write(r + "dvl_121002_200000.txt", report("new driver"));
        dir.write(r + "dvl_121102_090000.csv", rawDataCsv(bench("rtcw", {"90.5"})));
        // An empty comment gives a label of the date alone, without " - ".
        dir.write(r + "dvl_121102_090000.txt", report(""));
        // This result has no runs, so it is never offered.
        dir.write(r + "dvl_121202_100000.csv", rawDataCsv(bench("quake3", {})));  // a benchmark without results
        // A quote left open makes the file unreadable, so it is not offered.
        dir.write(r + "dvl_121302_100000.csv", "edition,preset\r\n\"quake3,High\r\n");  // damaged
        dir.write(r + "mine.csv", rawDataCsv(bench("quake3", {"50"})));  // renamed by the user, no report
    }
    std::string folder() const { return dir / "User Results/"; }
    test::TempDir dir;
};

TEST(ComparisonChoices, OnlyResultsOfTheEditionWithDataNamedByDateAndComment) {
    Archive a;
    struct Case {
        const char* edition;
        std::vector<std::string> labels;
        int defaultA, defaultB;
    };
    // quake3 lists the renamed file first, then the dated results newest first. The rtcw result is
    // left out. One choice gives a default pair of 0 and 0; none gives -1 and -1.
    const Case cases[] = {
        {"quake3", {"mine", "2002-12-10 20:00 - new driver", "2002-12-06 19:15 - old driver"}, 1, 0},
        {"rtcw", {"2002-12-11 09:00"}, 0, 0},
        {"other", {}, -1, -1},
    };
    for (const Case& c : cases) {
        std::vector<ResultChoice> choices = comparableResults(a.folder(), c.edition);
        std::vector<std::string> labels;
        for (const auto& choice : choices) labels.push_back(choice.label);
        EXPECT_EQ(labels, c.labels) << c.edition;
        DefaultPair pair = defaultPair(choices);
        EXPECT_EQ(pair.a, c.defaultA) << c.edition;
        EXPECT_EQ(pair.b, c.defaultB) << c.edition;
    }
    std::vector<ResultChoice> q3 = comparableResults(a.folder(), "quake3");
    ASSERT_EQ(q3.size(), 3u);
    // path is the folder joined with the file name.
    EXPECT_EQ(q3[1].path, a.folder() + "dvl_121002_200000.csv");
}

TEST(ComparisonChoices, LabelWithoutReportOrDateInTheName) {
    Archive a;
    // Without a report the label is the date from the name alone. A name that does not fit the
    // date pattern, such as a five-digit date, falls back to its stem.
    EXPECT_EQ(resultLabel(a.folder() + "dvl_121202_100000.csv"), "2002-12-12 10:00");
    EXPECT_EQ(resultLabel(a.folder() + "mine.csv"), "mine");
    EXPECT_EQ(resultLabel(a.folder() + "dvl_12060_191502.csv"), "dvl_12060_191502");
}

} // namespace
} // namespace dv
