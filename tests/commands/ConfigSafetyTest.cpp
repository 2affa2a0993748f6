// The user's own game configuration and the results reports through whole
// sequences of commands: RUN, the game, Generate Results, the spreadsheet
// export, "Remove all", restarts and refusals, and full folders. Each case
// ends with the user's configuration back byte for byte and no report lost.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/FileSystem.h"
#include "settings/Choices.h"
#include "support/ChoiceControls.h"
#include "support/MemoryView.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"
#include "ui/App.h"
#include "ui/MaintenanceCommands.h"
#include "ui/ResultsCommands.h"
#include "ui/RunCommands.h"
#include "ui/SpreadsheetCommands.h"

using namespace dv;
using namespace dv::test;
namespace fs = std::filesystem;

namespace {

// Bytes a text editor would not produce by accident: CR LF, a bare CR, a NUL
// and a byte above 127, so any rewriting shows.
using namespace std::string_literals;
// The s suffix makes this a std::string literal, so the embedded NUL and the bytes after it stay
// in the value. Built from a plain char pointer, the string would end at the NUL.
const std::string kUserConfig = "seta name \"me\"\r\nseta r_mode \"4\"\rX\0\xe9\n"s;

// One program window on a temporary install under dir: a game folder with its data folder, the
// program folder with its results archive, a spreadsheet program path and the user's
// configuration.
struct Desk {
    // Every choice control starts at its window start value, and the demo list holds one demo
    // already selected, so RUN has all it needs without more setup in each test.
    Desk() : app(quake3Profile(), platform, view, dir / "app/") {
        for (const Choice& c : choices()) {
            view.add(c.name, controlKind(c.kind));
            view.controls[c.name].value = c.start;
            view.controls[c.name].text = c.startText;
        }
        view.controls["DemoList"].items = {"x.dm_67"};
        view.controls["DemoList"].selected = 0;
        for (const char* n : {"ResultsText", "resultsloc", "ExcelPathTextBox"}) view.add(n, ControlKind::TextBox);
        view.add("Combo_Results", ControlKind::DropDown);
        view.add("EXCELFRAME", ControlKind::Frame);
        dir.mkdir("app/User Results");
        dir.mkdir("game/baseq3/demos");
        dir.write("game/quake3.exe");
        dir.write("app/user1.ini", "N16U68XH467\r\n");
        const std::string office = dir.write("office/soffice");
        dir.write("app/e_path.ini", office + "\r\n");
        app.install.gamePath = dir / "game/";
        app.install.dataPath = dir / "game/baseq3/";
        app.install.appFolder = dir / "app/";
        // Written last, after the folders exist, so each test starts with kUserConfig in
        // q3config.cfg.
        config(kUserConfig);
    }

    std::string data() const { return app.install.dataPath; }
    std::string config() const { return dir.read("game/baseq3/q3config.cfg"); }
    void config(const std::string& bytes) const { dir.write("game/baseq3/q3config.cfg", bytes); }
    std::string backup() const { return dir.read("game/baseq3/q3config.bak"); }
    bool inData(const std::string& name) const { return existsExact(data(), name); }

    // Joins the recorded messages from index `from` on, each followed by "\n--\n". A single
    // message "done" comes back as "done\n--\n", and no messages as an empty string.
    std::string messages(std::size_t from = 0) const {
        std::string all;
        for (std::size_t i = from; i < platform.messages.size(); ++i) all += platform.messages[i].text + "\n--\n";
        return all;
    }
    // Presses RUN and returns what it said.
    std::string run() {
        // Counting the messages before the press lets the result hold only what this command said.
        std::size_t before = platform.messages.size();
        // Cleared so that gamePlays checks that this RUN, not an earlier one, ended the window to
        // start the game.
        app.ended = false;
        runBenchmark(app);
        return messages(before);
    }
    // What the game does in between: it plays and rewrites its configuration.
    void gamePlays(const std::string& configAfter = "seta name \"me\"\nseta r_mode \"-1\"\n") {
        // A fatal assertion in a helper only leaves the helper, so the test goes on. The failure
        // shows every message said so far.
        ASSERT_TRUE(app.ended) << messages();
        // The default text differs from kUserConfig, so a later byte-for-byte match shows the
        // restore, not the game, put the user's bytes back.
        config(configAfter);
    }
    std::string generate() {
        std::size_t before = platform.messages.size();
        generateResults(app);
        return messages(before);
    }
    std::string exportSheet() {
        std::size_t before = platform.messages.size();
        exportToSpreadsheet(app);
        return messages(before);
    }
    std::string removeAll() {
        std::size_t before = platform.messages.size();
        removeBenchmarkFiles(app);
        return messages(before);
    }

    // Declared before app, so the folder, platform and view already exist when app's constructor
    // takes them and dir / "app/".
    TempDir dir;
    RecordingPlatform platform;
    MemoryView view;
    App app;
};

// True when `part` occurs anywhere in `text`.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A small file system of the test's own mounted on `folder`, unmounted at the
// end. `ok` is false where the test may not mount one.
struct SmallFileSystem {
    explicit SmallFileSystem(const std::string& f, const char* size = "256k") : folder(f) {
        fs::create_directories(folder);
        // Mounting needs the right to mount. Any nonzero exit status leaves ok false, and the
        // destructor then unmounts nothing.
        ok = std::system(("mount -t tmpfs -o size=" + std::string(size) + " tmpfs '" + folder + "' 2>/dev/null").c_str()) ==
             0;
    }
    ~SmallFileSystem() {
        if (ok) (void)std::system(("umount '" + folder + "' 2>/dev/null").c_str());
    }
    // Takes every free byte with one file; removeFiller gives them back.
    void fill() const {
        (void)std::system(("dd if=/dev/zero of='" + folder + "/filler' bs=4k 2>/dev/null; sync").c_str());
    }
    // Deleting the filler frees the space fill() took, so the file system takes files again.
    void removeFiller() const { fs::remove(folder + "/filler"); }
    // Read-only for everyone, root included.
    void readOnly(bool on) const {
        (void)std::system(("mount -o remount," + std::string(on ? "ro" : "rw") + " '" + folder + "' 2>/dev/null").c_str());
    }
    std::string folder;
    bool ok = false;
};

// The two ways a folder stops taking files, and how each is undone.
struct Blocking {
    const char* name;
    // Plain function pointers: the lambdas in kBlockings capture nothing, so they convert to them.
    void (*block)(const SmallFileSystem&);
    void (*unblock)(const SmallFileSystem&);
};
// Each blocking test runs once per entry, undoing the block midway to show that the next command
// recovers.
const Blocking kBlockings[] = {
    {"full", [](const SmallFileSystem& f) { f.fill(); }, [](const SmallFileSystem& f) { f.removeFiller(); }},
    {"read-only", [](const SmallFileSystem& f) { f.readOnly(true); }, [](const SmallFileSystem& f) { f.readOnly(false); }},
};

} // namespace

TEST(ConfigSafety, AFinishedCycleRestoresTheUserConfigurationByteForByte) {
    Desk d;
    // A RUN that goes through says nothing at all. The backup then already holds the user's exact
    // bytes, before the game touches q3config.cfg.
    EXPECT_EQ(d.run(), "");
    EXPECT_EQ(d.backup(), kUserConfig);
    d.gamePlays();
    d.generate();
    // After Generate Results the configuration is back, the setup file is gone from the data
    // folder and the report sits in the archive under the name the recording clock gives it.
    EXPECT_EQ(d.config(), kUserConfig);
    EXPECT_FALSE(d.inData("dvl_setup.ini"));
    EXPECT_TRUE(fs::exists(d.dir / "app/User Results/dvl_120602_191502.txt"));
}

TEST(ConfigSafety, FailedRestoreKeepsBackupAndRecordUntilAGenerateSucceeds) {
    Desk d;
    d.run();
    d.gamePlays();
    // A folder where the configuration should be written: the restore fails.
    fs::remove(d.data() + "q3config.cfg");
    // A directory with the configuration's name cannot be replaced by a file, so the restore
    // fails.
    fs::create_directories(d.data() + "q3config.cfg");
    std::string said = d.generate();
    EXPECT_TRUE(has(said, "q3config.bak could not be restored to q3config.cfg (")) << said;
    EXPECT_TRUE(has(said, "q3config.bak still holds your configuration from before the benchmark")) << said;
    EXPECT_TRUE(has(said, "No Druvalo file has been removed.")) << said;
    // While the restore has failed, none of the benchmark's files are removed, so a later Generate
    // Results still has what it needs.
    for (const char* f : {"dvl_setup.ini", "dvl_condump_list.ini", "dvl_master.cfg"}) EXPECT_TRUE(d.inData(f)) << f;
    EXPECT_EQ(d.backup(), kUserConfig);
    EXPECT_TRUE(fs::exists(d.dir / "app/User Results/dvl_120602_191502.txt"));

    // A RUN now must not take the game's configuration for the user's.
    fs::remove_all(d.data() + "q3config.cfg");
    // remove_all because a directory stands there. The game's own file now takes the place of the
    // user's.
    d.config("game's own\n");
    said = d.run();
    // The backup from the first RUN is still the user's, so this RUN keeps it instead of copying
    // the game's file over it.
    EXPECT_TRUE(has(said, "Your configuration was not backed up again")) << said;
    EXPECT_EQ(d.backup(), kUserConfig);
    d.gamePlays();
    d.generate();
    EXPECT_EQ(d.config(), kUserConfig);
    EXPECT_FALSE(d.inData("dvl_setup.ini"));
}

TEST(ConfigSafety, ABackupNamedInAnotherCaseIsLeftAlone) {
    // Only the file of exactly the backup's name is the backup; Generate
    // Results and the export take that from their one listing of the data
    // folder.
    struct Case {
        const char* command;
        std::string (Desk::*press)();
        const char* said;
        const char* kept;  // what still holds the results afterwards
    };
    const Case cases[] = {
        {"Generate Results", &Desk::generate, "q3config.bak was not found, so q3config.cfg has not been restored.",
         "app/User Results/dvl_120602_191502.txt"},
        {"export", &Desk::exportSheet, "Spreadsheet export stopped: q3config.bak could not be restored to q3config.cfg (cannot read ",
         "game/baseq3/dvl_setup.ini"},
    };
    for (const Case& c : cases) {
        Desk d;
        d.run();
        d.gamePlays("game's own\n");
        // The backup now differs from its expected name only in the case of one letter. Both
        // commands must treat it as absent and change neither file.
        fs::rename(d.data() + "q3config.bak", d.data() + "Q3config.bak");
        // Calls, on this Desk, the member function the case names.
        const std::string said = (d.*c.press)();
        EXPECT_TRUE(has(said, c.said)) << c.command << ": " << said;
        EXPECT_EQ(d.config(), "game's own\n") << c.command;
        EXPECT_EQ(d.dir.read("game/baseq3/Q3config.bak"), kUserConfig) << c.command;
        // Generate Results still archives its report. The export stops and leaves the setup file
        // for a later Generate Results.
        EXPECT_TRUE(fs::exists(d.dir / c.kept)) << c.command;
    }
}

TEST(ConfigSafety, ExportThenUserEditThenRunThenGenerateKeepsTheEdit) {
    Desk d;
    d.run();
    d.gamePlays();
    std::string said = d.exportSheet();
    // The export restores the configuration but keeps the setup file, so the results can still be
    // generated.
    EXPECT_TRUE(has(said, "q3config.bak has been restored to q3config.cfg")) << said;
    EXPECT_EQ(d.config(), kUserConfig);
    EXPECT_TRUE(d.inData("dvl_setup.ini"));  // the results can still be generated

    // A second export leaves the configuration the user may have changed.
    d.config("seta name \"edited\"\n");
    // A second export finds the backup already restored and leaves the user's edit in place.
    said = d.exportSheet();
    EXPECT_TRUE(has(said, "was already restored to q3config.cfg")) << said;
    EXPECT_EQ(d.config(), "seta name \"edited\"\n");

    // RUN says the exported results can still be generated; No keeps them.
    d.platform.answers.push_back(Answer::No);
    said = d.run();
    EXPECT_TRUE(has(said, "They can still be generated")) << said;
    EXPECT_FALSE(d.app.ended);
    EXPECT_TRUE(d.inData("dvl_setup.ini"));
    EXPECT_TRUE(d.inData("dvl_condump_list.ini"));

    d.platform.answers.push_back(Answer::Yes);
    said = d.run();
    // With Yes, RUN goes on without the unfinished-results text. It backs up afresh, so the backup
    // now holds the edit.
    EXPECT_FALSE(has(said, "never generated")) << said;
    EXPECT_FALSE(has(said, "not backed up again")) << said;
    EXPECT_EQ(d.backup(), "seta name \"edited\"\n");
    d.gamePlays();
    d.generate();
    EXPECT_EQ(d.config(), "seta name \"edited\"\n");
}

TEST(ConfigSafety, GenerateAfterExportLeavesTheConfigurationTheUserHasSinceEdited) {
    Desk d;
    d.run();
    d.gamePlays();
    d.exportSheet();
    d.config("seta name \"edited\"\n");
    std::string said = d.generate();
    // Generate Results still archives the report and removes the setup file, but does not restore
    // over the edited configuration.
    EXPECT_TRUE(has(said, "was already restored to q3config.cfg by the spreadsheet export")) << said;
    EXPECT_EQ(d.config(), "seta name \"edited\"\n");
    EXPECT_FALSE(d.inData("dvl_setup.ini"));
    EXPECT_TRUE(fs::exists(d.dir / "app/User Results/dvl_120602_191502.txt"));
}

TEST(ConfigSafety, RemoveAllThenRunThenGenerateRestoresTheFirstBackup) {
    Desk d;
    d.run();
    d.gamePlays();
    std::string said = d.removeAll();
    EXPECT_TRUE(has(said, "All Druvalo files removed from the ..\\BaseQ3\\  directory")) << said;
    // After removal the backup is the only copy of the user's configuration, so it is kept.
    EXPECT_TRUE(has(said, "q3config.bak is the only copy of your configuration")) << said;
    EXPECT_FALSE(d.inData("dvl_master.cfg"));
    EXPECT_EQ(d.backup(), kUserConfig);

    // The next RUN keeps that first backup instead of backing up the configuration the game left.
    said = d.run();
    EXPECT_TRUE(has(said, "Your configuration was not backed up again")) << said;
    EXPECT_EQ(d.backup(), kUserConfig);
    d.gamePlays("changed again\n");
    d.generate();
    EXPECT_EQ(d.config(), kUserConfig);
    // Everything is settled: a removal now keeps nothing and says plain done.
    EXPECT_EQ(d.removeAll(), "All Druvalo files removed from the ..\\BaseQ3\\  directory\n--\n");
}

TEST(ConfigSafety, GenerateAfterRemoveAllRestoresAndSaysTheResultsAreGone) {
    Desk d;
    d.run();
    d.gamePlays();
    d.removeAll();
    std::string said = d.generate();
    // rfind starting at 0 can only match at position 0, so this checks that the message begins
    // with the error and its explanation.
    EXPECT_EQ(said.rfind("Error - No results found\r\n\r\nThe results of an earlier benchmark were never generated", 0), 0u)
        << said;
    EXPECT_TRUE(has(said, "has been restored to q3config.cfg.")) << said;
    EXPECT_EQ(d.config(), kUserConfig);
    // With the restore done, a second Generate Results has nothing left to explain and says only
    // the error.
    EXPECT_EQ(d.generate(), "Error - No results found\n--\n");
}

TEST(ConfigSafety, RunEndedEarlyAfterAnUnfinishedBenchmarkLeavesAConsistentState) {
    struct Case {
        const char* name;
        // Sets up what makes the second RUN end before the game starts.
        void (*stop)(Desk&);
    };
    const Case cases[] = {
        {"cancelled at the warning",
         [](Desk& d) {
             fs::remove(d.dir / "app/user1.ini");
             // With user1.ini removed, RUN shows a warning, and the queued Cancel answers it.
             d.platform.answers.push_back(Answer::Cancel);
         }},
        {"refused: empty demo list", [](Desk& d) { d.view.controls["DemoList"].items.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Desk d;
        d.run();
        d.gamePlays();  // the game was stopped before it wrote a dump: results never generated
        c.stop(d);
        d.run();
        // Neither way starts the game or replaces the backup from the unfinished benchmark.
        EXPECT_FALSE(d.app.ended);
        EXPECT_EQ(d.backup(), kUserConfig);

        std::string said = d.generate();
        EXPECT_EQ(said.rfind("Error - No results found\r\n\r\nThe results of an earlier benchmark were never generated",
                             0),
                  0u)
            << said;
        EXPECT_TRUE(has(said, "q3config.bak, your configuration from before that benchmark, has been restored")) << said;
        EXPECT_EQ(d.config(), kUserConfig);

        // Settled: the next RUN backs up afresh.
        d.view.controls["DemoList"].items = {"x.dm_67"};
        d.platform.answers.push_back(Answer::Yes);
        d.config("newer\n");
        // With the earlier benchmark settled, this RUN backs up the current configuration again.
        said = d.run();
        EXPECT_FALSE(has(said, "not backed up again")) << said;
        EXPECT_EQ(d.backup(), "newer\n");
    }
}

TEST(ConfigSafety, ReportThatCouldNotBeArchivedSurvivesTheNextRunAndMovesWhenItCan) {
    Desk d;
    d.run();
    d.gamePlays();
    fs::remove_all(d.dir / "app/User Results");
    // A plain file at the archive folder's path makes moving the report there fail, so Generate
    // Results leaves the report in the data folder.
    d.dir.write("app/User Results", "a file where the archive folder should be");
    d.generate();
    const std::string report = "dvl_120602_191502.txt";
    ASSERT_TRUE(d.inData(report));
    const std::string text = d.dir.read("game/baseq3/" + report);

    // This RUN happens at another second of the recording clock than the first.
    d.platform.clock.second = 9;
    std::string said = d.run();
    // RUN names the report it could not archive and leaves its text unchanged.
    EXPECT_TRUE(has(said, "so they stay in " + d.data() + " and are not removed:\r\n" + report)) << said;
    EXPECT_EQ(d.dir.read("game/baseq3/" + report), text);

    // The archive takes it again: the next RUN moves it there.
    d.gamePlays();
    // Removing the blocking file lets the archive be used again. The next RUN moves the report
    // with its text unchanged.
    fs::remove(d.dir / "app/User Results");
    d.platform.clock.second = 30;
    said = d.run();
    EXPECT_FALSE(has(said, "are not removed")) << said;
    EXPECT_FALSE(d.inData(report));
    EXPECT_EQ(d.dir.read("app/User Results/" + report), text);
}

TEST(ConfigSafety, BlockedDataFolderLosesNothingAndTheNextGenerateRestores) {
    for (const Blocking& how : kBlockings) {
        SCOPED_TRACE(how.name);
        Desk d;
        // Mounting over the data folder hides the files already written there, so the
        // configuration is written again into the new file system.
        SmallFileSystem small(d.data());
        // GTEST_SKIP ends the whole test, so neither blocking runs where mounting is refused.
        if (!small.ok) GTEST_SKIP() << "cannot mount a small file system here (needs root and tmpfs)";
        d.config(kUserConfig);
        d.run();
        d.gamePlays();
        how.block(small);
        std::string said = d.generate();
        // With the folder blocked, Generate Results says what could not be done. The backup and
        // the setup file stay for the next attempt.
        EXPECT_TRUE(has(said, "could not be")) << said;
        EXPECT_EQ(d.backup(), kUserConfig);
        EXPECT_TRUE(d.inData("dvl_setup.ini"));

        how.unblock(small);
        // After unblocking, a second Generate Results completes both the restore and the
        // archiving.
        d.generate();
        EXPECT_EQ(d.config(), kUserConfig);
        EXPECT_TRUE(fs::exists(d.dir / "app/User Results/dvl_120602_191502.txt"));
    }
}

TEST(ConfigSafety, BlockedArchiveFolderKeepsTheReportThroughTheNextRun) {
    for (const Blocking& how : kBlockings) {
        SCOPED_TRACE(how.name);
        Desk d;
        // Only the archive folder is the small file system here. The data folder stays writable,
        // so the restore succeeds while the report cannot move.
        SmallFileSystem small(d.dir / "app/User Results");
        if (!small.ok) GTEST_SKIP() << "cannot mount a small file system here (needs root and tmpfs)";
        d.run();
        d.gamePlays();
        how.block(small);
        d.generate();
        EXPECT_EQ(d.config(), kUserConfig);
        const std::string report = "dvl_120602_191502.txt";
        ASSERT_TRUE(d.inData(report));

        d.platform.clock.second = 9;
        std::string said = d.run();
        // RUN names the report it cannot move and leaves it in the data folder.
        EXPECT_TRUE(has(said, "are not removed:\r\n" + report)) << said;
        EXPECT_TRUE(d.inData(report));
        d.gamePlays();

        how.unblock(small);
        d.platform.clock.second = 30;
        // Once the archive takes files again, the next RUN moves the report there.
        d.run();
        EXPECT_FALSE(d.inData(report));
        EXPECT_TRUE(fs::exists(d.dir / "app/User Results/" + report));
    }
}

TEST(ConfigSafety, CommentWithLineBreaksReachesTheReportWhole) {
    const char* pasted[] = {"first\r\nsecond", "first\nsecond\r", "\r\n"};
    // Each line break byte in the comment becomes a space on one report line. "first\r\nsecond"
    // gives two spaces between the words, "first\nsecond\r" one between and one after, and "\r\n"
    // alone two spaces after the label's own.
    const char* shown[] = {"   COMMENT:  first  second\r\n", "   COMMENT:  first second \r\n", "   COMMENT:    \r\n"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Desk d;
        // The queued text is the input RUN receives when it asks for a comment.
        d.platform.inputs.push_back(pasted[i]);
        d.run();
        d.gamePlays();
        d.generate();
        const std::string report = d.dir.read("app/User Results/dvl_120602_191502.txt");
        EXPECT_NE(report.find(shown[i]), std::string::npos) << report;
    }
}
