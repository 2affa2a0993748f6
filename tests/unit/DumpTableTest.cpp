// The dump list as a table of presets and rows: per run and grouped, the
// limits on what is read, lists that end early, and each dump read once into
// the table that both the report and the spreadsheet export take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/BenchmarkResults.h"
#include "results/DumpTable.h"
#include "support/ResultsFixture.h"
#include "support/TempDir.h"

namespace {

using Names = std::vector<std::string>;

// The list entries of each row of one preset.
std::vector<Names> rowsOf(const dv::PresetDumps& p) {
    std::vector<Names> out;
    for (const auto& row : p.rows) {
        Names names;
        for (const auto& d : row.dumps) names.push_back(d.listName);
        out.push_back(names);
    }
    return out;
}

// `count` per-run entries for one preset suffix: dvl_0.lo, dvl_1.lo, ...
Names entries(int count, const std::string& ext) {
    Names n;
    for (int i = 0; i < count; ++i) n.push_back("dvl_" + std::to_string(i) + ext);
    return n;
}

TEST(DumpTable, EntriesSortIntoThePresetsByTheirLastTwoCharacters) {
    dv::DumpTable t = dv::dumpTableOf({"dvl_3.hi", "dvl_3.lo", "dvl_3.max", "dvl_3.cus", "dvl_6.lo", "x", "readme"},
                                      true, 3);
    ASSERT_EQ(t.presets.size(), 4u);  // Normal, High, Maximum, Custom
    EXPECT_EQ(rowsOf(t.presets[0]), (std::vector<Names>{{"dvl_3.lo"}, {"dvl_6.lo"}}));
    EXPECT_EQ(rowsOf(t.presets[1]), (std::vector<Names>{{"dvl_3.hi"}}));
    EXPECT_EQ(rowsOf(t.presets[2]), (std::vector<Names>{{"dvl_3.max"}}));
    EXPECT_EQ(rowsOf(t.presets[3]), (std::vector<Names>{{"dvl_3.cus"}}));
    for (const auto& p : t.presets)
        for (const auto& row : p.rows) EXPECT_FALSE(row.cut);
}

TEST(DumpTable, PerRunRowsTakeOneEntryPerRunAndTheLastMayBeCut) {
    struct Case {
        int runs;
        int listed;
        std::size_t rows;
        std::size_t lastRowDumps;
        bool lastCut;
    };
    const Case cases[] = {
        {3, 6, 2, 3, false},  {3, 7, 3, 1, true},   {2, 5, 3, 1, true},  {1, 4, 4, 1, false},
        {3, 36, 12, 3, false}, {3, 40, 12, 3, false},  // past 36 entries nothing more is taken
        {2, 40, 18, 2, false}, {1, 37, 36, 1, false},
    };
    for (const Case& c : cases) {
        dv::DumpTable t = dv::dumpTableOf(entries(c.listed, ".lo"), false, c.runs);
        const dv::PresetDumps& p = t.presets[0];
        EXPECT_EQ(t.limit, 36u);
        EXPECT_EQ(p.listed, static_cast<std::size_t>(c.listed));
        ASSERT_EQ(p.rows.size(), c.rows) << c.runs << " runs, " << c.listed << " listed";
        EXPECT_EQ(p.rows.back().dumps.size(), c.lastRowDumps) << c.runs << " runs, " << c.listed << " listed";
        EXPECT_EQ(p.rows.back().cut, c.lastCut) << c.runs << " runs, " << c.listed << " listed";
        for (std::size_t r = 0; r + 1 < p.rows.size(); ++r) EXPECT_FALSE(p.rows[r].cut);
    }
    // Entries go into rows in list order.
    dv::DumpTable t = dv::dumpTableOf(entries(4, ".hi"), false, 2);
    EXPECT_EQ(rowsOf(t.presets[1]), (std::vector<Names>{{"dvl_0.hi", "dvl_1.hi"}, {"dvl_2.hi", "dvl_3.hi"}}));
}

TEST(DumpTable, GroupedRowsTakeOneEntryEachUpToTwelve) {
    for (int listed : {0, 1, 12, 13, 40}) {
        dv::DumpTable t = dv::dumpTableOf(entries(listed, ".us"), true, 3);
        const dv::PresetDumps& p = t.presets[3];
        EXPECT_EQ(t.limit, 12u);
        EXPECT_EQ(p.listed, static_cast<std::size_t>(listed));
        ASSERT_EQ(p.rows.size(), static_cast<std::size_t>(std::min(listed, 12))) << listed;
        for (std::size_t r = 0; r < p.rows.size(); ++r) {
            EXPECT_EQ(p.rows[r].dumps.size(), 1u);
            EXPECT_EQ(p.rows[r].dumps[0].listName, "dvl_" + std::to_string(r) + ".us");
            EXPECT_FALSE(p.rows[r].cut);
        }
    }
}

TEST(DumpTable, ShortOrEmptyListsAndNoRunsGiveNoRows) {
    dv::DumpTable empty = dv::dumpTableOf({}, false, 3);
    ASSERT_EQ(empty.presets.size(), 4u);
    for (const auto& p : empty.presets) {
        EXPECT_EQ(p.listed, 0u);
        EXPECT_TRUE(p.rows.empty());
    }
    // A per-run record without a number of runs cannot be cut into rows.
    for (int runs : {0, -1}) {
        dv::DumpTable t = dv::dumpTableOf(entries(3, ".lo"), false, runs);
        EXPECT_EQ(t.presets[0].listed, 3u);
        EXPECT_TRUE(t.presets[0].rows.empty()) << runs;
    }
}

TEST(DumpTable, ReadingFindsTxtDumpsAndMarksMissingOnes) {
    dv::test::TempDir dir;
    dir.write("dvl_3_1.lo", dvtest::classicDump("640", "480", {"37.9"}));
    dir.write("dvl_3_2.lo.txt", dvtest::classicDump("640", "480", {"38.1"}));
    dv::DumpTable t = dv::dumpTableOf({"dvl_3_1.lo", "dvl_3_2.lo", "dvl_3_3.lo"}, false, 3);
    dv::readDumps(t, dir.folder());
    const auto& dumps = t.presets[0].rows.at(0).dumps;
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(dumps[0].found);
    EXPECT_EQ(dumps[0].fileName, "dvl_3_1.lo");
    EXPECT_EQ(dumps[0].dump.width, "640");
    EXPECT_TRUE(dumps[1].found);
    EXPECT_EQ(dumps[1].fileName, "dvl_3_2.lo.txt");
    ASSERT_EQ(dumps[1].dump.results.size(), 1u);
    EXPECT_EQ(dumps[1].dump.results[0].fps, "38.1");
    EXPECT_FALSE(dumps[2].found);
    EXPECT_EQ(dumps[2].fileName, "");
}

// The report's figures come from the table as it was read: the dumps can be
// gone by the time they are gathered.
TEST(DumpTable, ResultsAreGatheredFromTheTableNotTheFiles) {
    dv::test::TempDir dir;
    dir.write("dvl_3.lo", dvtest::classicDump("640", "480", {"37.9", "38.2"}));
    dv::SetupRecord setup;
    setup.grouped = true;
    setup.resolutions = {"640x480"};
    dv::DumpTable t = dv::readDumpTable({"dvl_3.lo"}, setup, dir.folder());
    std::filesystem::remove(dir / "dvl_3.lo");

    dv::BenchmarkResults r = dv::collectResults(setup, t);
    EXPECT_EQ(r.stop, dv::ResultsStop::None);
    ASSERT_EQ(r.presets.size(), 1u);
    ASSERT_EQ(r.presets[0].rows.size(), 1u);
    const dv::ResultRow& row = r.presets[0].rows[0];
    EXPECT_EQ(row.width, "640");
    ASSERT_EQ(row.runs.size(), 2u);
    EXPECT_EQ(row.runs[1].fileName, "dvl_3.lo");
    EXPECT_EQ(row.average, "38.05");
}

} // namespace

TEST(DumpTable, ExtraSizesInTheRecordRaiseTheLimitByTheirRows) {
    struct Case {
        Names resolutions;
        std::size_t extra;
    };
    const Case cases[] = {
        {{"640x480", "1024x768", "856x480"}, 0},
        {{"640x480", "1920x1080", "3840x2160"}, 2},
        {{"1920x1080", "1920x1080"}, 2},  // rows, not kinds: each is a row of its own
        {{"wide", "1920x", "1920x1080,1280x720", "32x32", "1600x1200"}, 0},  // none is an extra size
        {{"100x100", "200x200", "300x300", "400x400", "500x500", "600x600", "700x700", "900x900", "1000x1000"}, 8},
    };
    for (const auto& c : cases) {
        dv::SetupRecord setup;
        setup.resolutions = c.resolutions;
        EXPECT_EQ(dv::extraSizeRows(setup), c.extra) << c.resolutions.front();
    }
    dv::DumpTable perRun = dv::dumpTableOf(entries(60, ".lo"), false, 3, 2);
    EXPECT_EQ(perRun.limit, 42u);
    EXPECT_EQ(perRun.presets[0].rows.size(), 14u);
    dv::DumpTable grouped = dv::dumpTableOf(entries(60, ".lo"), true, 3, 8);
    EXPECT_EQ(grouped.limit, 20u);
    EXPECT_EQ(grouped.presets[0].rows.size(), 20u);
}
