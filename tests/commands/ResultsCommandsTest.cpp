// Generate Results and the archive commands on an in-memory window: the
// failures that the window scenarios cannot set up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "profile/GameProfile.h"
#include "support/MemoryView.h"
#include "support/RecordingPlatform.h"
#include "support/ResultsFixture.h"
#include "support/TempDir.h"
#include "ui/App.h"
#include "ui/ResultsCommands.h"

namespace {

using dv::ControlKind;
namespace fs = std::filesystem;

// Gives the commands a window with the three controls they read and write: two text boxes and the
// archive drop-down. The App gets the app folder under the temporary folder. The data path is
// overwritten after construction to point at dir/data.
struct ResultsWindow {
    ResultsWindow() : app(dv::quake3Profile(), platform, view, dir.folder() + "app" + dv::kSep) {
        for (const char* n : {"ResultsText", "resultsloc"}) view.add(n, ControlKind::TextBox);
        view.add("Combo_Results", ControlKind::DropDown);
        fs::create_directories(dir.folder() + "app");
        fs::create_directories(dir.folder() + "data");
        app.install.dataPath = dir.folder() + "data" + dv::kSep;
    }
    // A path relative to the temporary folder, for TempDir's write and read. The tests prefix
    // dir.folder() when they use std::filesystem directly.
    std::string data(const std::string& name) const { return "data/" + name; }
    // Returns an empty string when nothing was shown, so the tests can search the result without
    // checking the count first.
    std::string lastMessage() const { return platform.messages.empty() ? std::string() : platform.messages.back().text; }

    // A finished grouped benchmark: one preset, one resolution, two runs.
    void benchmark() {
        // The setup list names the report "dvl_120602_191502.txt", which the tests then expect in
        // data and under "app/User Results".
        dir.write(data("dvl_setup.ini"), dvtest::crlf({"con3", "x", "1", "Normal", "1", "640x480", "2",
                                                       "dvl_120602_191502.txt", "Friday", ""}));
        dir.write(data("dvl_condump_list.ini"), dvtest::crlf({"dvl_3.lo"}));
        // The dump holds 640x480 and the runs 37.9 and 38.2. Their mean, (37.9 + 38.2) / 2 =
        // 38.05, is the average the report shows.
        dir.write(data("dvl_3.lo"), dvtest::classicDump("640", "480", {"37.9", "38.2"}));
        // The backup and the live configuration differ ("user" against "benchmark"), so the tests
        // can tell from q3config.cfg whether a restore happened.
        dir.write(data("q3config.bak"), "user\r\n");
        dir.write(data("q3config.cfg"), "benchmark\r\n");
    }

    dv::test::TempDir dir;
    dv::test::RecordingPlatform platform;
    dv::test::MemoryView view;
    dv::App app;
};

// The drop-down points at an archived report that does not exist. Showing it must clear the old
// text and warn that it could not be read, and opening it must start nothing and say it could not
// be found.
TEST(ResultsCommands, PickingADeletedReportSaysSoAndShowsNothing) {
    ResultsWindow w;
    w.view.setText("ResultsText", "\r\nolder report");
    w.view.setText("Combo_Results", w.dir / "app/User Results/dvl_gone.txt");
    dv::showArchivedReport(w.app);
    EXPECT_EQ(w.view.text("ResultsText"), "");
    EXPECT_NE(w.lastMessage().find("could not be read"), std::string::npos);

    dv::openArchivedReport(w.app);
    EXPECT_TRUE(w.platform.started.empty());
    EXPECT_NE(w.lastMessage().find("could not be found"), std::string::npos);
}

// startResult = false makes the desktop open fail. The attempt is still recorded once, and the
// command then shows the report in its own viewer, titled with the file name and holding the
// file's text, without any message.
TEST(ResultsCommands, AReportTheDesktopCannotOpenIsShownInTheOwnViewer) {
    ResultsWindow w;
    const std::string report = w.dir.folder() + "app/User Results/dvl_120602_191502.txt";
    w.dir.write("app/User Results/dvl_120602_191502.txt", "Report\r\n");
    w.view.setText("Combo_Results", report);
    w.platform.startResult = false;
    dv::openArchivedReport(w.app);
    EXPECT_EQ(w.platform.started.size(), 1u);
    ASSERT_EQ(w.platform.viewed.size(), 1u);
    EXPECT_EQ(w.platform.viewed[0].title, "Druvalo - dvl_120602_191502.txt");
    EXPECT_EQ(w.platform.viewed[0].path, report);
    EXPECT_EQ(w.platform.viewed[0].text, "Report\r\n");
    EXPECT_TRUE(w.platform.messages.empty());
}

// With the header entry selected and resultsloc never set, all three commands return without
// changing ResultsText, starting anything or showing a message.
TEST(ResultsCommands, HeaderAndEmptyLocationDoNothing) {
    ResultsWindow w;
    w.view.setText("Combo_Results", dv::kArchiveHeader);
    w.view.setText("ResultsText", "kept");
    dv::showArchivedReport(w.app);
    dv::openArchivedReport(w.app);
    dv::openNewReport(w.app);
    EXPECT_EQ(w.view.text("ResultsText"), "kept");
    EXPECT_TRUE(w.platform.started.empty());
    EXPECT_TRUE(w.platform.messages.empty());
}

// A directory at the report's path makes the write fail. The message must start with "Error - The
// results report ", and no benchmark file, backup or configuration may be touched.
TEST(ResultsCommands, ReportThatCannotBeWrittenLeavesEverythingInPlace) {
    ResultsWindow w;
    w.benchmark();
    // A folder where the report should go: the report cannot be written.
    fs::create_directories(w.dir.folder() + w.data("dvl_120602_191502.txt"));
    dv::generateResults(w.app);
    EXPECT_EQ(w.lastMessage().rfind("Error - The results report ", 0), 0u) << w.lastMessage();
    for (const char* f : {"dvl_setup.ini", "dvl_condump_list.ini", "dvl_3.lo", "q3config.bak"})
        EXPECT_TRUE(fs::exists(w.dir.folder() + w.data(f))) << f;
    EXPECT_EQ(w.dir.read(w.data("q3config.cfg")), "benchmark\r\n");
}

// A plain file at "app/User Results" blocks the archive folder. The first message reports the
// failed copy, but the run carries on: the working copy stays in data, resultsloc points at it,
// the configuration is restored and the other dvl_ files are removed.
TEST(ResultsCommands, ReportThatCannotBeArchivedKeepsItsWorkingCopy) {
    ResultsWindow w;
    w.benchmark();
    // A file where the archive folder should be.
    w.dir.write("app/User Results", "not a folder");
    dv::generateResults(w.app);
    ASSERT_GE(w.platform.messages.size(), 2u);
    EXPECT_EQ(w.platform.messages[0].text.rfind("The report could not be copied to ", 0), 0u);
    const std::string working = w.dir / w.data("dvl_120602_191502.txt");
    EXPECT_TRUE(fs::exists(working));
    EXPECT_EQ(w.view.text("resultsloc"), working);
    EXPECT_NE(w.view.text("ResultsText").find("AVERAGE FPS:   38.05 "), std::string::npos);
    EXPECT_EQ(w.dir.read(w.data("q3config.cfg")), "user\r\n");
    for (const char* f : {"dvl_setup.ini", "dvl_condump_list.ini", "dvl_3.lo"})
        EXPECT_FALSE(w.dir.exists(w.data(f))) << f;
    EXPECT_EQ(w.lastMessage(),
              "q3config.bak has been restored to q3config.cfg\r\n\r\nThe other Druvalo files have been removed.\r\n"
              "The report dvl_120602_191502.txt stays in " + w.dir.folder() + "data" + dv::kSep + "." +
                  "\r\n\r\nMeasured on Test on Test CPU (2 cores, 4.0 GB).");
}

// Case 0 deletes the dump list. Case 1 rewrites the setup with "con1" and "0" in place of "con3"
// and "2". Each must stop with a single message that says nothing was restored or removed, leaving
// the dump and the configuration as they were.
TEST(ResultsCommands, MissingDumpListOrBadRunsLeaveEverythingInPlace) {
    for (int c = 0; c < 2; ++c) {
        ResultsWindow w;
        w.benchmark();
        if (c == 0) {
            fs::remove(w.dir.folder() + w.data("dvl_condump_list.ini"));
        } else {
            w.dir.write(w.data("dvl_setup.ini"), dvtest::crlf({"con1", "x", "1", "Normal", "1", "640x480", "0",
                                                               "dvl_120602_191502.txt", "Friday", ""}));
        }
        dv::generateResults(w.app);
        ASSERT_EQ(w.platform.messages.size(), 1u);
        EXPECT_NE(w.lastMessage().find("Nothing has been restored or removed."), std::string::npos);
        EXPECT_TRUE(fs::exists(w.dir.folder() + w.data("dvl_3.lo")));
        EXPECT_EQ(w.dir.read(w.data("q3config.cfg")), "benchmark\r\n");
    }
}

// A directory where q3config.cfg belongs makes the restore fail. The report is still archived, but
// the benchmark files and the backup all stay so that Generate Results can be run again.
TEST(ResultsCommands, ConfigurationThatCannotBeRestoredKeepsTheBackupAndTheBenchmarkFiles) {
    ResultsWindow w;
    w.benchmark();
    // A folder where the game's configuration should be written.
    fs::remove(w.dir.folder() + w.data("q3config.cfg"));
    fs::create_directories(w.dir.folder() + w.data("q3config.cfg"));
    dv::generateResults(w.app);
    const std::string last = w.lastMessage();
    EXPECT_EQ(last.rfind("q3config.bak could not be restored to q3config.cfg (", 0), 0u) << last;
    EXPECT_NE(last.find("Generate Results again"), std::string::npos) << last;
    EXPECT_NE(last.find("No Druvalo file has been removed."), std::string::npos) << last;
    EXPECT_TRUE(fs::exists(w.dir.folder() + "app/User Results/dvl_120602_191502.txt"));
    for (const char* f : {"dvl_setup.ini", "dvl_condump_list.ini", "dvl_3.lo"})
        EXPECT_TRUE(fs::exists(w.dir.folder() + w.data(f))) << f;
    EXPECT_EQ(w.dir.read(w.data("q3config.bak")), "user\r\n");
}

// The dump reports 800x600 while the setup asked for 640x480. One exclamation warning names the
// row, and the CSV row keeps both the requested 640x480 and the measured 800,600.
TEST(ResultsCommands, RowsMeasuredAtAnotherSizeAreNamedInOneWarning) {
    ResultsWindow w;
    w.benchmark();
    w.dir.write(w.data("dvl_3.lo"), dvtest::classicDump("800", "600", {"37.9", "38.2"}));
    dv::generateResults(w.app);
    ASSERT_EQ(w.platform.messages.size(), 2u);
    const dv::MessageSpec& m = w.platform.messages[0];
    EXPECT_EQ(m.title, "Druvalo");
    EXPECT_EQ(m.icon, dv::Icon::Exclamation);
    EXPECT_EQ(m.text,
              "These results were not measured at the screen size asked for:\r\n\r\n"
              "Normal 640x480: the game ran at 800x600");
    const std::string csv = w.dir.read("app/User Results/dvl_120602_191502.csv");
    EXPECT_NE(csv.find("\r\nquake3,Normal,640x480,800,600,1,1260,33.2,37.9,"), std::string::npos) << csv;
}

// With runs of 25.2 and 28.0 the mean is 26.6. The expected 7.44 % equals the sample standard
// deviation, 2.8 / √2 ≈ 1.98, divided by 26.6. The fixture's 37.9 and 38.2 give about 0.56 %,
// below the 3 % in the message, so they raise no warning.
TEST(ResultsCommands, NoisyRowsAreNamedWithTheirSpreadInOneWarningAfterTheReport) {
    ResultsWindow w;
    w.benchmark();
    w.dir.write(w.data("dvl_3.lo"), dvtest::classicDump("640", "480", {"25.2", "28.0"}));
    dv::generateResults(w.app);
    ASSERT_EQ(w.platform.messages.size(), 2u);
    const dv::MessageSpec& m = w.platform.messages[0];
    EXPECT_EQ(m.title, "Druvalo");
    EXPECT_EQ(m.icon, dv::Icon::Exclamation);
    EXPECT_EQ(m.text,
              "The runs of these results varied by 3 % or more, so a small difference from another result may be "
              "chance (running the benchmark again with more runs helps):\r\n\r\n"
              "Normal 640x480: 25.2, 28.0 fps, runs vary by 7.44 %");
    // The report itself does not change.
    EXPECT_EQ(w.view.text("ResultsText").find("vary"), std::string::npos);
}

// A directory at the CSV's path makes the raw-data write fail. The first message names that path,
// and the run still archives the report and ends with the normal closing message.
TEST(ResultsCommands, RawDataThatCannotBeWrittenIsSaidAndTheReportStays) {
    ResultsWindow w;
    w.benchmark();
    // A folder where the raw-data file should go.
    fs::create_directories(w.dir.folder() + "app/User Results/dvl_120602_191502.csv");
    dv::generateResults(w.app);
    ASSERT_EQ(w.platform.messages.size(), 2u);
    EXPECT_EQ(w.platform.messages[0].text.rfind("The raw data file " + w.dir.folder() +
                                                    "app/User Results/dvl_120602_191502.csv could not be written (",
                                                0),
              0u)
        << w.platform.messages[0].text;
    EXPECT_TRUE(fs::exists(w.dir.folder() + "app/User Results/dvl_120602_191502.txt"));
    // The fixture's dumps name their driver ("GL_RENDERER: Test"); the message says what was measured on.
    EXPECT_EQ(w.lastMessage(), "q3config.bak has been restored to q3config.cfg\r\n\r\nAll Druvalo related files have "
                               "been removed from your Quake3 Directory.\r\n\r\nMeasured on Test on Test CPU (2 "
                               "cores, 4.0 GB).");
}

// Many other files in the data folder change nothing: the same report, the
// same closing message, and only the benchmark's own "dvl_" files removed
// (the report written during the command among them); names that merely look
// alike stay.
TEST(ResultsCommands, OtherFilesAroundTheBenchmarkChangeNothing) {
    // Baseline run on a folder holding only the benchmark's files. Its report text and messages
    // are what the crowded folder below must reproduce.
    ResultsWindow plain;
    plain.benchmark();
    dv::generateResults(plain.app);

    ResultsWindow w;
    w.benchmark();
    std::vector<std::string> others;
    // Odd i gets ".tga" and even i ".TGA" (shot0.TGA, shot1.tga, …), so both spellings of the
    // extension are present.
    for (int i = 0; i < 1000; ++i) others.push_back("shot" + std::to_string(i) + (i % 2 ? ".tga" : ".TGA"));
    for (const char* n : {"DVL_3.LO.bak", "Dvl_notes.txt", "dvlx.cfg", "q3config.BAK2", "pak7.pk3"}) others.push_back(n);
    for (const auto& n : others) w.dir.write(w.data(n), "x");
    // A leftover "dvl_" file is expected to be removed along with the benchmark's own files, since
    // removal goes by prefix.
    w.dir.write(w.data("dvl_stray.cfg"), "left by an earlier benchmark");
    dv::generateResults(w.app);

    EXPECT_EQ(w.view.text("ResultsText"), plain.view.text("ResultsText"));
    ASSERT_EQ(w.platform.messages.size(), plain.platform.messages.size());
    EXPECT_EQ(w.lastMessage(), plain.lastMessage());
    EXPECT_EQ(w.dir.read(w.data("q3config.cfg")), "user\r\n");
    for (const auto& n : others) EXPECT_TRUE(fs::exists(w.dir.folder() + w.data(n))) << n;
    for (const char* n : {"dvl_setup.ini", "dvl_condump_list.ini", "dvl_3.lo", "dvl_stray.cfg", "dvl_120602_191502.txt"})
        EXPECT_FALSE(fs::exists(w.dir.folder() + w.data(n))) << n;
    EXPECT_TRUE(fs::exists(w.dir.folder() + "app/User Results/dvl_120602_191502.txt"));
}

} // namespace

// The "#system" rows before the "edition," header come from the fixture's dump. gl_version is
// empty in it, and the row is still written.
TEST(ResultsCommands, RawDataKeepsTheSystemTheFirstDumpNamed) {
    ResultsWindow w;
    w.benchmark();
    dv::generateResults(w.app);
    const std::string csv = w.dir.read("app/User Results/dvl_120602_191502.csv");
    EXPECT_EQ(csv.substr(0, csv.find("edition,")),
              "#system,gl_vendor,Test\r\n#system,gl_renderer,Test\r\n#system,gl_version,\r\n#system,cpu,Test CPU\r\n"
              "#system,cores,2\r\n#system,memory,4.0 GB\r\n#system,os,Test OS\r\n");
    // The report itself names no system.
    EXPECT_EQ(w.view.text("ResultsText").find("Test CPU"), std::string::npos);
}

// 64 × 1024 × 1024 = 67108864, so the file is one byte over the limit, and the message states
// 67108865 bytes. The run still restores the configuration and archives a report.
TEST(ResultsCommands, DumpLargerThanAnyConsoleWritesIsNamedAndNotRead) {
    ResultsWindow w;
    w.benchmark();
    // A sparse file: large on paper, cheap on disk.
    const std::string dump = w.dir.folder() + w.data("dvl_3.lo");
    fs::resize_file(dump, 64ull * 1024 * 1024 + 1);
    dv::generateResults(w.app);
    ASSERT_GE(w.platform.messages.size(), 2u);
    EXPECT_EQ(w.platform.messages[0].text,
              "Some results are missing or could not be read:\r\nNormal 640x480: dvl_3.lo was not read: it is "
              "67108865 bytes, larger than any console dump (64 MiB).\r\n\r\nThe report lists "
              "them at its end.");
    EXPECT_EQ(w.dir.read(w.data("q3config.cfg")), "user\r\n");
    EXPECT_TRUE(fs::exists(w.dir.folder() + "app/User Results/dvl_120602_191502.txt"));
}
