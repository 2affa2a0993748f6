// RUN against a window and platform of the test's own, for what the scenario
// harness cannot stage: a game that cannot be started, and a demo list with
// entries but none selected.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "settings/SettingsModel.h"
#include "support/TempDir.h"
#include "tests/unit/RunTestSupport.h"
#include "ui/App.h"
#include "ui/RunCommands.h"

using namespace dv;
using dv::runtest::contentOf;
using dv::test::TempDir;

namespace {

// Backs every list operation with the single demos vector, whatever control name is passed. has()
// is true for any stored value or text and for "DemoList". Every control reports itself as a
// checkbox. demoIndex -1 stands for no selection.
class FakeView : public FormView {
public:
    std::map<std::string, int> values;
    std::map<std::string, std::string> texts;
    std::vector<std::string> demos;
    int demoIndex = -1;
    bool closed = false;

    // Without the explicit "DemoList" case the list would count as absent, because it is kept in
    // neither map.
    bool has(const std::string& n) const override { return values.count(n) || texts.count(n) || n == "DemoList"; }
    ControlKind kind(const std::string&) const override { return ControlKind::CheckBox; }
    std::string text(const std::string& n) const override { return texts.count(n) ? texts.at(n) : ""; }
    void setText(const std::string& n, const std::string& t) override { texts[n] = t; }
    int value(const std::string& n) const override { return values.count(n) ? values.at(n) : 0; }
    void setValue(const std::string& n, int v) override { values[n] = v; }
    bool enabled(const std::string&) const override { return true; }
    void setEnabled(const std::string&, bool) override {}
    bool visible(const std::string&) const override { return true; }
    void setVisible(const std::string&, bool) override {}
    void clearItems(const std::string&) override { demos.clear(); }
    void addItem(const std::string&, const std::string& i) override { demos.push_back(i); }
    void removeItem(const std::string&, int) override {}
    int itemCount(const std::string&) const override { return static_cast<int>(demos.size()); }
    std::string item(const std::string&, int i) const override { return demos[static_cast<std::size_t>(i)]; }
    int selectedIndex(const std::string&) const override { return demoIndex; }
    void setSelectedIndex(const std::string&, int i) override { demoIndex = i; }
    void closeAll() override { closed = true; }
};

// Records each message's text and answers Yes to every question. startProgram stores the command
// line and returns startWorks, so a test can make the game launch fail.
class FakePlatform : public Platform {
public:
    bool startWorks = true;
    std::vector<std::string> messages;
    std::string startedCommand;

    Answer message(const MessageSpec& m) override {
        messages.push_back(m.text);
        return Answer::Yes;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override { return "note"; }
    std::string openFile(const std::string&, const std::string&, const std::string&) override { return ""; }
    RegistryValue readRegistry(const std::string&, const std::string&) override { return {}; }
    DateTime now() override { return {}; }
    std::string longDate(const DateTime&) override { return "Friday, December 06, 2002"; }
    bool otherInstanceRunning() override { return false; }
    bool startProgram(const std::string& commandLine, const std::string&) override {
        startedCommand = commandLine;
        return startWorks;
    }
    bool shellOpen(const std::string&) override { return true; }
    void showText(const std::string&, const std::string&, const std::string&) override {}
    void sendKeys(const std::string&, bool) override {}
};

// A game folder with an empty quake3.exe, baseq3 with its demos folder and a q3config.cfg, and a
// user1.ini in the app folder. The install paths are replaced after App is built, and the view
// starts from SettingsModel::defaults() with two demos in the list.
struct Bench {
    TempDir dir;
    FakeView view;
    FakePlatform platform;
    // Initialised after dir, view and platform because it is declared after them, so the
    // references and path it receives are ready.
    App app{quake3Profile(), platform, view, dir.folder() + "app" + kSep};
    std::string data;

    Bench() {
        namespace fs = std::filesystem;
        fs::create_directories(dir.path() / "app");
        fs::create_directories(dir.path() / "game" / "baseq3" / "demos");
        std::ofstream(dir.path() / "game" / "quake3.exe", std::ios::binary) << "";
        std::ofstream(dir.path() / "game" / "baseq3" / "q3config.cfg", std::ios::binary) << "seta name \"me\"\n";
        std::ofstream(dir.path() / "app" / "user1.ini", std::ios::binary) << "N16U68XH467\r\n";
        app.install.gamePath = dir.folder() + "game" + kSep;
        app.install.dataPath = app.install.gamePath + "baseq3" + kSep;
        data = app.install.dataPath;
        SettingsModel d = SettingsModel::defaults();
        view.values = d.values;
        view.texts = d.texts;
        view.demos = {"first.dm_67", "second.dm_67"};
    }
};

} // namespace

// The launch fails. The exact command is recorded, one error starting with it is shown, and
// neither the view nor the App is closed. The backup must already exist, which shows it is written
// before the start is tried.
TEST(RunCommand, GameThatCannotStartIsReportedAndTheProgramStaysOpen) {
    Bench b;
    b.view.demoIndex = 1;
    b.platform.startWorks = false;
    runBenchmark(b.app);
    EXPECT_EQ(b.platform.startedCommand, "quake3.exe +exec dvl_lo.cfg");
    ASSERT_EQ(b.platform.messages.size(), 1u);
    EXPECT_EQ(b.platform.messages[0].rfind("ERROR:  Could not start the game: quake3.exe +exec dvl_lo.cfg", 0), 0u)
        << b.platform.messages[0];
    EXPECT_FALSE(b.view.closed);
    EXPECT_FALSE(b.app.ended);
    // The backup was made before the start; the user's configuration is safe.
    EXPECT_EQ(contentOf(b.data + "q3config.bak"), "seta name \"me\"\n");
}

// A successful start closes the view without any message. Index 1 selects "second.dm_67", which
// appears in the master script as "demo second;", without its extension.
TEST(RunCommand, StartedGameEndsTheProgram) {
    Bench b;
    b.view.demoIndex = 1;
    runBenchmark(b.app);
    EXPECT_TRUE(b.platform.messages.empty());
    EXPECT_TRUE(b.view.closed);
    EXPECT_NE(contentOf(b.data + "dvl_master.cfg").find("demo second;"), std::string::npos);
}

// With no selection the first entry is used, and no empty "demo ;" is written. The 13 characters
// checked are "con3\r\n" (6) plus "first\r\n" (7).
TEST(RunCommand, DemoListWithNoSelectionRunsTheFirstEntry) {
    Bench b;
    b.view.demoIndex = -1;
    runBenchmark(b.app);
    EXPECT_TRUE(b.view.closed);
    std::string master = contentOf(b.data + "dvl_master.cfg");
    EXPECT_NE(master.find("Set bench3a1 \"wait; wait; demo first; clear; set nextdemo vstr bench3a2\""),
              std::string::npos);
    EXPECT_EQ(master.find("demo ;"), std::string::npos);
    EXPECT_EQ(contentOf(b.data + "dvl_setup.ini").substr(0, 13), "con3\r\nfirst\r\n");
}

// gameInstallFor moves dataPath to the home folder. The command line must quote the launcher, pass
// that home as fs_homepath, turn opt_hunkmegs 300 into com_hunkMegs, and leave both the install
// folder and the fixture's game folder unwritten.
TEST(RunCommand, AnInstalledEngineRunsFromItsHomeFolder) {
    Bench b;
    namespace fs = std::filesystem;
    // OpenArena as the distribution installs it: a launcher, a read-only
    // install folder, and the user's files in the engine's home folder.
    fs::create_directories(b.dir.path() / "install" / "baseoa");
    fs::create_directories(b.dir.path() / "home" / ".openarena" / "baseoa");
    std::ofstream(b.dir.path() / "launcher") << "#!/bin/sh\n";
    std::ofstream(b.dir.path() / "home" / ".openarena" / "baseoa" / "q3config.cfg") << "seta name \"oa\"\n";
    EngineLayout e{b.dir / "launcher", true, "baseoa", "", b.dir / "home/.openarena/"};
    b.app.install = gameInstallFor(quake3Profile(), b.app.install.appFolder, b.dir / "install/", e);
    const std::string home = b.app.install.dataPath;
    ASSERT_EQ(home, b.dir / "home/.openarena/baseoa/");
    b.view.demos = {"demo088-test1.dm_71"};
    b.view.demoIndex = 0;
    b.view.texts["opt_hunkmegs"] = "300";
    runBenchmark(b.app);
    // The streamed message is evaluated only when the expectation fails, that is, when messages
    // holds at least one entry.
    EXPECT_TRUE(b.platform.messages.empty()) << b.platform.messages[0];
    EXPECT_EQ(b.platform.startedCommand, "\"" + b.dir / "launcher" + "\" +set fs_homepath \"" + b.dir /
                                             "home/.openarena" + "\" +set com_hunkMegs 300 +exec dvl_lo.cfg");
    EXPECT_NE(contentOf(home + "dvl_master.cfg").find("demo demo088-test1;"), std::string::npos);
    EXPECT_EQ(contentOf(home + "q3config.bak"), "seta name \"oa\"\n");
    EXPECT_TRUE(fs::is_empty(b.dir.path() / "install" / "baseoa"));
    // The described game folder beside it was not written either.
    EXPECT_FALSE(fs::exists(b.dir.path() / "game" / "baseq3" / "dvl_master.cfg"));
}

// The launcher path does not exist. RUN must show the folder-location error exactly and start
// nothing.
TEST(RunCommand, AnEngineThatIsGoneIsTheFolderError) {
    Bench b;
    EngineLayout e{b.dir / "gone", true, "baseoa", "", b.dir / "home/"};
    b.app.install = gameInstallFor(quake3Profile(), b.app.install.appFolder, b.dir / "install/", e);
    b.view.demoIndex = 0;
    runBenchmark(b.app);
    ASSERT_EQ(b.platform.messages.size(), 1u);
    EXPECT_EQ(b.platform.messages[0],
              "ERROR:  Quake3 Folder location invlaid!\r\n\r\nCLICK on the ADVANCED TAB and relocate QUAKE3.EXE.");
    EXPECT_TRUE(b.platform.startedCommand.empty());
}
