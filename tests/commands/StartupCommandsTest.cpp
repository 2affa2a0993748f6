// Start-up of the window: the game folder from the path file or from the user,
// the version and demo pattern shown, the demo list, the slot list, the
// results archive list; the demo override and relocating the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/MemoryView.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"
#include "ui/StartupCommands.h"

using namespace dv;
using namespace dv::test;

namespace {

// Each fixture writes the profile's path file pointing at "game/", so startUp finds its folder
// without asking unless a test removes that file.
struct Fixture {
    explicit Fixture(const GameProfile& p) : app(p, platform, view, dir / "app/") {
        addStartupControls(view);
        dir.mkdir("app/User Settings");
        dir.mkdir("app/User Results");
        dir.mkdir("game");
        // The path file holds the game folder with its trailing slash, then CRLF.
        dir.write("app/" + p.pathFile, dir / "game/" + "\r\n");
    }
    std::vector<std::string> demos() const { return view.controls.at("DemoList").items; }
    TempDir dir;
    RecordingPlatform platform;
    MemoryView view;
    App app;
};

} // namespace

// With pak0 and pak6 present, the version shows as "1.29f" and the demo pattern as "*.dm_66". The
// three boxes are disabled, and the same values are kept in app.install.
TEST(VersionDetection, ShownInDisabledBoxes) {
    Fixture f(quake3Profile());
    for (const char* p : {"pak0.pk3", "pak6.pk3"}) f.dir.write(std::string("game/baseq3/") + p);
    startUp(f.app);
    EXPECT_FALSE(f.view.closed);
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Path"), f.dir / "game/");
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Version"), "1.29f");
    EXPECT_EQ(f.view.text("TEXT_BOX_Available_Versions"), "*.dm_66");
    for (const char* box : {"TEXT_BOX_Q3_Path", "TEXT_BOX_Q3_Version", "TEXT_BOX_Available_Versions"})
        EXPECT_FALSE(f.view.enabled(box)) << box;
    // The data folder is the profile's "baseq3/" subfolder under the game folder.
    EXPECT_EQ(f.app.install.dataPath, f.dir / "game/baseq3/");
    EXPECT_EQ(f.app.install.versionText, "1.29f");
    EXPECT_EQ(f.app.install.demoPattern, "*.dm_66");
}

// A data folder without pak files gives an error box titled "Druvalo" and closes the window. The
// path file stays, so the next start tries the same folder.
TEST(VersionDetection, NoPakFilesEndsTheProgramAndKeepsThePathFile) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/readme.txt");
    startUp(f.app);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].text, "ERROR!  No Quake3 PAK Files Detected!");
    EXPECT_EQ(f.platform.messages[0].title, "Druvalo");
    EXPECT_TRUE(f.view.closed);
    EXPECT_TRUE(f.dir.exists("app/Q3_path.ini"));
}

// Only names matching the pattern are listed, sorted by name. With pak0 the list starts with two
// built-in entries, and n.dm_48 is left out. An empty list has no selection (-1); otherwise the
// first entry is chosen.
TEST(DemoList, FilledForThePatternWithTheFirstSelected) {
    struct Case {
        const char* pak;
        std::vector<std::string> demoFiles;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"pak7.pk3", {"b.dm_67", "a.dm_67", "c.dm_66"}, {"a.dm_67", "b.dm_67"}},
        {"pak0.pk3", {"m.dm3", "n.dm_48"}, {"DEMO001", "DEMO002", "m.dm3"}},
        {"pak7.pk3", {}, {}},
    };
    for (const Case& c : cases) {
        Fixture f(quake3Profile());
        f.dir.write(std::string("game/baseq3/") + c.pak);
        f.dir.mkdir("game/baseq3/demos");
        for (const auto& d : c.demoFiles) f.dir.write("game/baseq3/demos/" + d);
        startUp(f.app);
        EXPECT_EQ(f.demos(), c.expected) << c.pak;
        EXPECT_EQ(f.view.selectedIndex("DemoList"), c.expected.empty() ? -1 : 0) << c.pak;
    }
}

// Under the RTCW profile every file in the demos folder is listed, even notes.txt. With no pak
// check, the window stays open and both boxes show "n/a".
TEST(DemoList, RtcwListsEveryFileAndChecksNoVersion) {
    Fixture f(rtcwProfile());
    f.dir.write("game/Main/demos/zz.dm_59");
    f.dir.write("game/Main/demos/notes.txt");
    startUp(f.app);
    EXPECT_FALSE(f.view.closed);
    EXPECT_EQ(f.demos(), (std::vector<std::string>{"notes.txt", "zz.dm_59"}));
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Version"), "n/a");
    EXPECT_EQ(f.view.text("TEXT_BOX_Available_Versions"), "n/a");
}

// The override first shows a warning, then lists the built-in "FOUR.dm_66" followed by every file,
// sorted and of any kind. The pattern box keeps "*.dm_66".
TEST(DemoList, OverrideAddsEveryFileAfterTheBuiltInEntries) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak6.pk3");
    for (const char* d : {"a.dm_67", "b.dm_66", "readme.txt"}) f.dir.write(std::string("game/baseq3/demos/") + d);
    startUp(f.app);
    overrideDemoVersion(f.app);
    EXPECT_EQ(f.platform.messages.back().text, "WARNING:  Quake3 will not run unsupported demo versions.");
    EXPECT_EQ(f.demos(), (std::vector<std::string>{"FOUR.dm_66", "a.dm_67", "b.dm_66", "readme.txt"}));
    EXPECT_EQ(f.view.text("TEXT_BOX_Available_Versions"), "*.dm_66");
}

// The list starts with a header and then each result file's full path, in the reverse of the
// listing order (C, B, A). The box shows the header.
TEST(ResultsArchive, HeaderThenReverseListingOrder) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak7.pk3");
    for (const char* r : {"A.txt", "B.txt", "C.txt"}) f.dir.write(std::string("app/User Results/") + r);
    startUp(f.app);
    std::string folder = f.dir / "app/User Results/";
    EXPECT_EQ(f.view.controls.at("Combo_Results").items,
              (std::vector<std::string>{"Previously Generated Results", folder + "C.txt", folder + "B.txt",
                                        folder + "A.txt"}));
    EXPECT_EQ(f.view.text("Combo_Results"), "Previously Generated Results");
}

// When "User Results" is missing, only the header is listed and start-up still goes on.
TEST(ResultsArchive, MissingFolderGivesTheHeaderOnly) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak7.pk3");
    std::filesystem::remove_all(f.dir / "app/User Results");
    startUp(f.app);
    EXPECT_EQ(f.view.controls.at("Combo_Results").items, (std::vector<std::string>{"Previously Generated Results"}));
}

// The description box shows the second line of save1.sav. The drop-down holds nine slots, the last
// at index 8, and slot 1 is chosen.
TEST(StartUp, SlotOneDescriptionAndTheSlotList) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak7.pk3");
    f.dir.write("app/User Settings/save1.sav", "Save File #1\r\nDefault Settings\r\n");
    startUp(f.app);
    EXPECT_EQ(f.view.text("save_text"), "Default Settings");
    EXPECT_EQ(f.view.itemCount("Save_Select"), 9);
    EXPECT_EQ(f.view.item("Save_Select", 8), "Save File #9");
    EXPECT_EQ(f.view.text("Save_Select"), "Save File #1");
}

// The nullptr case writes no file; the other writes a one-line file. In both, the stale
// description is cleared and the window stays open.
TEST(StartUp, MissingOrShortSlotOneShowsAnEmptyDescription) {
    for (const char* content : {static_cast<const char*>(nullptr), "Save File #1\r\n"}) {
        Fixture f(quake3Profile());
        f.dir.write("game/baseq3/pak7.pk3");
        if (content) f.dir.write("app/User Settings/save1.sav", content);
        f.view.setText("save_text", "stale");
        startUp(f.app);
        EXPECT_EQ(f.view.text("save_text"), "");
        EXPECT_FALSE(f.view.closed);
    }
}

// The RTCW profile needs no pak files, so only the executable in the game folder decides.
// "myioquake3" shows that a name merely containing "ioquake3" does not count.
TEST(EngineDefaults, CurrentEnginesCheckTheTxtDumpSwitch) {
    struct Case {
        const char* exe;
        int expected;
    };
    const Case cases[] = {{"ioquake3.x86_64", 1}, {"OpenArena.exe", 1}, {"iowolfmp.x86_64", 1},
                          {"quake3.exe", 0}, {"myioquake3", 0}};
    for (const Case& c : cases) {
        Fixture f(rtcwProfile());
        f.view.add("opt_txtdumps", ControlKind::CheckBox);
        f.view.add("opt_watch", ControlKind::CheckBox);
        f.dir.write(std::string("game/") + c.exe);
        startUp(f.app);
        EXPECT_EQ(f.view.value("opt_txtdumps"), c.expected) << c.exe;
        EXPECT_EQ(f.view.value("opt_watch"), c.expected) << c.exe;
    }
}

TEST(EngineDefaults, TheUserCanStillClearItAndRelocationChecksAgain) {
    Fixture f(rtcwProfile());
    f.view.add("opt_txtdumps", ControlKind::CheckBox);
    f.dir.write("game/WolfMP.exe");
    startUp(f.app);
    EXPECT_EQ(f.view.value("opt_txtdumps"), 0);
    f.dir.write("other/iowolfmp.x86_64");
    f.dir.write("other/WolfMP.exe");
    f.platform.files.push_back(f.dir / "other/WolfMP.exe");
    f.platform.answers.push_back(Answer::Yes);
    relocateGame(f.app);
    EXPECT_EQ(f.view.value("opt_txtdumps"), 1);
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Path"), f.dir / "other/");
}

// Another running instance ends start-up before the slot list is filled, so the drop-down stays
// empty.
TEST(StartUp, AnotherInstanceEndsTheProgram) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak7.pk3");
    f.platform.otherInstance = true;
    startUp(f.app);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].text, "Already Running");
    EXPECT_TRUE(f.view.closed);
    EXPECT_EQ(f.view.itemCount("Save_Select"), 0);
}

// With no path file, the registry value is turned into the folder of the executable it names. The
// user is asked to confirm it in a Yes/No box, with No as the default.
TEST(Discovery, ConfirmedRegistryFolderIsStored) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak7.pk3");
    std::filesystem::remove(f.dir / "app/Q3_path.ini");
    f.platform.registry = {RegistryValue::Kind::String, f.dir / "game/quake3.exe", 0};
    f.platform.answers.push_back(Answer::Yes);
    startUp(f.app);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    const MessageSpec& box = f.platform.messages[0];
    EXPECT_EQ(box.title, "CONFIRM Q3 ARENA PATH");
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    // After Yes, the folder is written to the path file and shown in the path box.
    EXPECT_EQ(box.defaultButton, Answer::No);
    EXPECT_EQ(box.text, "Is: \"" + f.dir / "game/" + "\"  the correct path to Quake3?");
    EXPECT_FALSE(f.view.closed);
    EXPECT_EQ(f.dir.read("app/Q3_path.ini"), f.dir / "game/" + "\r\n");
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Path"), f.dir / "game/");
}

// With no registry value, the first message says the entry was not found and asks the user to
// locate WolfMP.exe. The file dialog's filter names that file, and the confirmed folder is stored.
TEST(Discovery, RegistryMissThenLocatedAndConfirmed) {
    Fixture f(rtcwProfile());
    std::filesystem::remove(f.dir / "app/RTCW_path.ini");
    f.platform.files.push_back(f.dir / "game/WolfMP.exe");
    f.platform.answers.push_back(Answer::Yes);
    startUp(f.app);
    ASSERT_EQ(f.platform.messages.size(), 2u);
    EXPECT_EQ(f.platform.messages[0].text,
              "Druvalo-RTCW was unable to find the location of\r\n\"WolfMP.exe\"in the registry.\r\n  \r\n"
              "Please Locate WolfMP.exe:");
    EXPECT_EQ(f.platform.fileDialogs, std::vector<std::string>{"WolfMP.exe (WolfMP.exe)|"});
    EXPECT_FALSE(f.view.closed);
    EXPECT_EQ(f.dir.read("app/RTCW_path.ini"), f.dir / "game/" + "\r\n");
}

// The registry folder and the located folder are both refused. The queue then holds no file, so
// the second file dialog is cancelled, the path file is gone and the window closes.
TEST(Discovery, CancelledLocateRemovesThePathFileAndEnds) {
    Fixture f(quake3Profile());
    std::filesystem::remove(f.dir / "app/Q3_path.ini");
    f.platform.registry = {RegistryValue::Kind::String, f.dir / "game/quake3.exe", 0};
    f.platform.answers.push_back(Answer::No);  // not that folder
    f.platform.files.push_back(f.dir / "game/quake3.exe");
    f.platform.answers.push_back(Answer::No);  // nor the located one
    startUp(f.app);                            // and the second locate is cancelled
    EXPECT_TRUE(f.view.closed);
    EXPECT_FALSE(f.dir.exists("app/Q3_path.ini"));
    EXPECT_EQ(f.platform.fileDialogs.size(), 2u);
    EXPECT_EQ(f.platform.messages.back().text, "Please Locate Quake3.exe:");
}

// No file is queued, so the relocation dialog is cancelled, which removes the path file and closes
// the window.
TEST(Relocation, CancelledLocateRemovesThePathFileAndEnds) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak7.pk3");
    startUp(f.app);
    relocateGame(f.app);
    EXPECT_EQ(f.platform.messages.back().text, "Please Locate Quake3.exe:");
    EXPECT_TRUE(f.view.closed);
    EXPECT_FALSE(f.dir.exists("app/Q3_path.ini"));
}

// Relocating to a folder without pak files closes the window but leaves the previous path file. A
// second App over the same app folder then starts on "game/" with no message.
TEST(Relocation, FolderWithoutPakFilesIsNotKeptAndTheNextStartUsesThePreviousOne) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak7.pk3");
    f.dir.write("empty/quake3.exe");
    const std::string before = f.dir.read("app/Q3_path.ini");
    startUp(f.app);
    ASSERT_FALSE(f.view.closed);
    f.platform.files.push_back(f.dir / "empty/quake3.exe");
    f.platform.answers.push_back(Answer::Yes);
    relocateGame(f.app);
    EXPECT_EQ(f.platform.messages.back().text, "ERROR!  No Quake3 PAK Files Detected!");
    EXPECT_TRUE(f.view.closed);
    EXPECT_EQ(f.dir.read("app/Q3_path.ini"), before);

    // The next start takes the previous folder into use.
    RecordingPlatform platform;
    MemoryView view;
    addStartupControls(view);
    // A fresh platform and view stand for the next run of the program.
    App again(quake3Profile(), platform, view, f.dir / "app/");
    startUp(again);
    EXPECT_FALSE(view.closed);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(view.text("TEXT_BOX_Q3_Path"), f.dir / "game/");
}

// Whether the folder came from the registry or from the file dialog, a confirmed folder without
// pak files is never written to the path file.
TEST(Discovery, FoundFolderWithoutPakFilesWritesNoPathFile) {
    struct Case {
        const char* what;
        bool fromRegistry;
    };
    for (const Case c : {Case{"registry folder confirmed", true}, Case{"located folder confirmed", false}}) {
        Fixture f(quake3Profile());
        f.dir.write("game/quake3.exe");
        std::filesystem::remove(f.dir / "app/Q3_path.ini");
        if (c.fromRegistry) f.platform.registry = {RegistryValue::Kind::String, f.dir / "game/quake3.exe", 0};
        else f.platform.files.push_back(f.dir / "game/quake3.exe");
        f.platform.answers.push_back(Answer::Yes);
        startUp(f.app);
        EXPECT_EQ(f.platform.messages.back().text, "ERROR!  No Quake3 PAK Files Detected!") << c.what;
        EXPECT_TRUE(f.view.closed) << c.what;
        EXPECT_FALSE(f.dir.exists("app/Q3_path.ini")) << c.what;
    }
}

namespace {

// Points HOME at a temporary folder for one test, so nothing reads or writes
// the real user's home.
class TemporaryHome {
public:
    // Keeps the current HOME, if there is one, so the destructor can put it back; otherwise the
    // destructor removes HOME.
    explicit TemporaryHome(const std::string& folder) {
        if (const char* h = std::getenv("HOME")) saved_ = h, had_ = true;
        setenv("HOME", folder.c_str(), 1);
    }
    ~TemporaryHome() {
        if (had_) setenv("HOME", saved_.c_str(), 1);
        else unsetenv("HOME");
    }

private:
    std::string saved_;
    bool had_ = false;
};

// Debian's OpenArena under `root`: the launcher, the install folder with its
// pak files (empty: the version is read from the names), demos in its folder.
void layOutInstalledOpenArena(const TempDir& dir) {
    // The launcher is a shell script under usr/games, the engine binary sits under
    // usr/lib/ioquake3, and the pak files are empty. Demos are placed both in the install folder
    // and in the home folder.
    dir.write("root/usr/games/openarena", "#!/bin/sh\n");
    dir.write("root/usr/lib/ioquake3/ioquake3");
    for (const char* pak : {"pak0.pk3", "pak1-maps.pk3", "pak6-patch085.pk3", "pak6-patch088.pk3"})
        dir.write(std::string("root/usr/lib/openarena/baseoa/") + pak);
    dir.write("root/usr/lib/openarena/baseoa/demos/shipped.dm_71");
    dir.write("home/.openarena/baseoa/demos/mine.dm_71");
    dir.write("home/.openarena/baseoa/demos/old.dm_68");
}

} // namespace

// The installed game is offered by its install folder, not the launcher. The version and the
// "*.dm_71" pattern come from the pak names. Demos from home and install are merged and sorted,
// and old.dm_68 is left out.
TEST(Discovery, AnInstalledGameIsOfferedAndTakenIntoUse) {
    Fixture f(quake3Profile());
    layOutInstalledOpenArena(f.dir);
    TemporaryHome home(f.dir / "home");
    std::filesystem::remove(f.dir / "app/Q3_path.ini");
    f.platform.root = f.dir / "root/";
    f.view.add("opt_txtdumps", ControlKind::CheckBox);
    f.platform.answers.push_back(Answer::Yes);
    startUp(f.app);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].title, "CONFIRM Q3 ARENA PATH");
    EXPECT_EQ(f.platform.messages[0].text,
              "Is: \"" + f.dir / "root/usr/lib/openarena/" + "\"  the correct path to Quake3?");
    EXPECT_FALSE(f.view.closed);
    EXPECT_EQ(f.dir.read("app/Q3_path.ini"), f.dir / "root/usr/lib/openarena/" + "\r\n");
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Path"), f.dir / "root/usr/lib/openarena/");
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Version"), "OpenArena 0.8.8");
    EXPECT_EQ(f.view.text("TEXT_BOX_Available_Versions"), "*.dm_71");
    EXPECT_EQ(f.demos(), (std::vector<std::string>{"mine.dm_71", "shipped.dm_71"}));
    EXPECT_EQ(f.view.value("opt_txtdumps"), 1);
    // User data lives under the home folder and shipped data under the install folder; the
    // launcher is kept as the program to run.
    EXPECT_EQ(f.app.install.dataPath, f.dir / "home/.openarena/baseoa/");
    EXPECT_EQ(f.app.install.installDataPath, f.dir / "root/usr/lib/openarena/baseoa/");
    EXPECT_EQ(f.app.install.layout.program, f.dir / "root/usr/games/openarena");
}

// Refusing the offered game leads to the locate dialog, which gives three messages: the offer, the
// locate prompt and the confirmation. The located folder with pak8 shows "1.32" and "*.dm_68", and
// is not flagged as an engine.
TEST(Discovery, AnInstalledGameRefusedLeadsToTheLocateDialog) {
    Fixture f(quake3Profile());
    layOutInstalledOpenArena(f.dir);
    TemporaryHome home(f.dir / "home");
    std::filesystem::remove(f.dir / "app/Q3_path.ini");
    f.platform.root = f.dir / "root/";
    f.dir.write("game/quake3.exe");
    f.dir.write("game/baseq3/pak8.pk3");
    f.platform.answers.push_back(Answer::No);  // not the installed one
    f.platform.files.push_back(f.dir / "game/quake3.exe");
    f.platform.answers.push_back(Answer::Yes);  // the located folder
    startUp(f.app);
    ASSERT_EQ(f.platform.messages.size(), 3u);
    EXPECT_EQ(f.platform.messages[1].text, "Please Locate Quake3.exe:");
    EXPECT_EQ(f.dir.read("app/Q3_path.ini"), f.dir / "game/" + "\r\n");
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Version"), "1.32");
    EXPECT_EQ(f.view.text("TEXT_BOX_Available_Versions"), "*.dm_68");
    EXPECT_FALSE(f.app.install.engine);
}

// The registry folder is confirmed first, so the installed game is never offered; pak7 gives
// "1.31".
TEST(Discovery, ARegistryEntryComesBeforeInstalledGames) {
    Fixture f(quake3Profile());
    layOutInstalledOpenArena(f.dir);
    TemporaryHome home(f.dir / "home");
    std::filesystem::remove(f.dir / "app/Q3_path.ini");
    f.platform.root = f.dir / "root/";
    f.dir.write("game/baseq3/pak7.pk3");
    f.platform.registry = {RegistryValue::Kind::String, f.dir / "game/quake3.exe", 0};
    f.platform.answers.push_back(Answer::Yes);
    startUp(f.app);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].text, "Is: \"" + f.dir / "game/" + "\"  the correct path to Quake3?");
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Version"), "1.31");
}

// Picking an engine binary sets install.engine. Its data and demos are then taken from the home
// folder, not from "engine/main/".
TEST(Discovery, ALocatedEngineFolderIsTakenIntoUse) {
    Fixture f(rtcwProfile());
    TemporaryHome home(f.dir / "home");
    std::filesystem::remove(f.dir / "app/RTCW_path.ini");
    f.dir.write("engine/iowolfmp.x86_64");
    f.dir.write("engine/main/mp_pak0.pk3");
    f.dir.write("home/.iortcw/main/demos/r.dm_60");
    f.platform.files.push_back(f.dir / "engine/iowolfmp.x86_64");
    f.platform.answers.push_back(Answer::Yes);
    startUp(f.app);
    EXPECT_FALSE(f.view.closed);
    EXPECT_EQ(f.dir.read("app/RTCW_path.ini"), f.dir / "engine/" + "\r\n");
    EXPECT_TRUE(f.app.install.engine);
    EXPECT_EQ(f.app.install.dataPath, f.dir / "home/.iortcw/main/");
    EXPECT_EQ(f.demos(), std::vector<std::string>{"r.dm_60"});
}

// A located launcher is confirmed as its install folder, which is the third message after the
// refused offer and the locate prompt, and is flagged as an engine.
TEST(Discovery, ALocatedLauncherStandsForItsInstallFolder) {
    Fixture f(quake3Profile());
    layOutInstalledOpenArena(f.dir);
    TemporaryHome home(f.dir / "home");
    std::filesystem::remove(f.dir / "app/Q3_path.ini");
    f.platform.root = f.dir / "root/";
    f.platform.answers.push_back(Answer::No);  // not offered that way
    f.platform.files.push_back(f.dir / "root/usr/games/openarena");
    f.platform.answers.push_back(Answer::Yes);
    startUp(f.app);
    ASSERT_EQ(f.platform.messages.size(), 3u);
    EXPECT_EQ(f.platform.messages[2].text,
              "Is: \"" + f.dir / "root/usr/lib/openarena/" + "\"  the correct path to Quake3?");
    EXPECT_EQ(f.dir.read("app/Q3_path.ini"), f.dir / "root/usr/lib/openarena/" + "\r\n");
    EXPECT_TRUE(f.app.install.engine);
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Version"), "OpenArena 0.8.8");
}
