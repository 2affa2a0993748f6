// Start-up of the window: version detection from the pak files, the demo list
// for each demo pattern and edition, and the results archive list.
#include <gtest/gtest.h>

#include "install/StartupSteps.h"
#include "results/ResultsArchive.h"
#include "support/MemoryView.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"
#include "ui/Handlers.h"

using namespace dv;
using namespace dv::test;

namespace {

struct Fixture {
    // Members are built in declaration order, so dir, platform and view exist before app, which is
    // given dir / "app/" as its folder. The body then makes the settings, results and game folders
    // and writes the profile's path file naming game/ with CR LF.
    explicit Fixture(const GameProfile& p) : app(p, platform, view, dir / "app/") {
        addStartupControls(view);
        dir.mkdir("app/User Settings");
        dir.mkdir("app/User Results");
        dir.mkdir("game");
        dir.write("app/" + p.pathFile, dir / "game/" + "\r\n");
    }
    // at() throws if the DemoList control was never added.
    std::vector<std::string> demos() const { return view.controls.at("DemoList").items; }
    TempDir dir;
    RecordingPlatform platform;
    MemoryView view;
    App app;
};

} // namespace

TEST(VersionDetection, FirstMatchingRowWins) {
    struct Case {
        std::vector<std::string> paks;
        const char* version;
        const char* pattern;
    };
    // Each case places its pak files in game/baseq3 and runs Form_Load. The version and demo
    // pattern come from the first row whose pak check passes, and the version box is left
    // disabled. "1.27g - 127h " keeps its trailing blank.
    const Case cases[] = {
        {{"pak0.pk3", "pak7.pk3"}, "1.31", "*.dm_67"},
        {{"pak0.pk3", "pak6.pk3"}, "1.29f", "*.dm_66"},
        {{"pak0.pk3", "pak5.pk3"}, "1.27g - 127h ", "*.dm_48"},
        {{"pak0.pk3"}, "1.11 - 1.25y", "*.dm3"},
        // A stray name that the listing returns first makes the "*6.pk3" row fail.
        {{"pak0.pk3", "pak6.pk3", "apak6.pk3"}, "1.11 - 1.25y", "*.dm3"},
        // Names compare exactly: PAK7.PK3 is not pak7.pk3.
        {{"pak0.pk3", "PAK7.PK3"}, "1.11 - 1.25y", "*.dm3"},
    };
    for (const Case& c : cases) {
        // A fresh Fixture per case keeps one case's pak files out of the next.
        Fixture f(quake3Profile());
        for (const auto& p : c.paks) f.dir.write("game/baseq3/" + p);
        Form_Load(f.app);
        EXPECT_FALSE(f.view.closed);
        EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Version"), c.version) << c.paks.back();
        EXPECT_EQ(f.view.text("TEXT_BOX_Available_Versions"), c.pattern) << c.paks.back();
        EXPECT_FALSE(f.view.enabled("TEXT_BOX_Q3_Version"));
    }
}

TEST(VersionDetection, StrayXpak6ListedFirstFailsTheRow) {
    // Without pak6.pk3 the listing of "*6.pk3" returns the stray xpak6.pk3 first:
    // the row fails and the next row decides.
    Fixture f(quake3Profile());
    for (const char* p : {"pak0.pk3", "pak5.pk3", "xpak6.pk3"}) f.dir.write(std::string("game/baseq3/") + p);
    Form_Load(f.app);
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Version"), "1.27g - 127h ");
    // With pak6.pk3 beside it, pak6.pk3 sorts first and the row holds.
    Fixture g(quake3Profile());
    for (const char* p : {"pak0.pk3", "pak6.pk3", "xpak6.pk3"}) g.dir.write(std::string("game/baseq3/") + p);
    Form_Load(g.app);
    EXPECT_EQ(g.view.text("TEXT_BOX_Q3_Version"), "1.29f");
}

// With no pak file the load shows one error titled "Druvalo" and closes the window, while the path
// file stays where it was.
TEST(VersionDetection, NoPakFilesEndsTheProgramAndKeepsThePathFile) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/readme.txt");
    Form_Load(f.app);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.platform.messages[0].text, "ERROR!  No Quake3 PAK Files Detected!");
    EXPECT_EQ(f.platform.messages[0].title, "Druvalo");
    EXPECT_TRUE(f.view.closed);
    EXPECT_TRUE(f.dir.exists("app/Q3_path.ini"));
}

TEST(DemoList, EachPatternWithItsBuiltInEntries) {
    struct Case {
        const char* pak;
        std::vector<std::string> demoFiles;
        std::vector<std::string> expected;
    };
    // Only files of the detected pattern are listed, sorted by name, after the built-in entries:
    // "FOUR.dm_66" for *.dm_66, and DEMO001 and DEMO002 for *.dm3. An empty list selects nothing
    // (-1); otherwise index 0 is selected.
    const Case cases[] = {
        {"pak7.pk3", {"b.dm_67", "a.dm_67", "c.dm_66"}, {"a.dm_67", "b.dm_67"}},
        {"pak6.pk3", {"four.dm_66", "x.dm_67"}, {"FOUR.dm_66", "four.dm_66"}},
        {"pak5.pk3", {"q.dm_48"}, {"q.dm_48"}},
        {"pak0.pk3", {"m.dm3", "n.dm_48"}, {"DEMO001", "DEMO002", "m.dm3"}},
        {"pak7.pk3", {}, {}},
    };
    for (const Case& c : cases) {
        Fixture f(quake3Profile());
        f.dir.write(std::string("game/baseq3/") + c.pak);
        // The demos folder is made even when a case puts no demo in it.
        f.dir.mkdir("game/baseq3/demos");
        for (const auto& d : c.demoFiles) f.dir.write("game/baseq3/demos/" + d);
        Form_Load(f.app);
        EXPECT_EQ(f.demos(), c.expected) << c.pak;
        EXPECT_EQ(f.view.selectedIndex("DemoList"), c.expected.empty() ? -1 : 0) << c.pak;
    }
}

// The RTCW profile lists every file in Main/demos whatever its extension, sorted by name, and
// shows "n/a" in both version boxes because it makes no pak check.
TEST(DemoList, RtcwListsEveryFileAndChecksNoVersion) {
    Fixture f(rtcwProfile());
    f.dir.write("game/Main/demos/zz.dm_59");
    f.dir.write("game/Main/demos/notes.txt");
    Form_Load(f.app);
    EXPECT_FALSE(f.view.closed);
    EXPECT_EQ(f.demos(), (std::vector<std::string>{"notes.txt", "zz.dm_59"}));
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Version"), "n/a");
    EXPECT_EQ(f.view.text("TEXT_BOX_Available_Versions"), "n/a");
}

TEST(DemoList, OverrideAddsEveryFileAfterTheBuiltInEntries) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak6.pk3");
    for (const char* d : {"a.dm_67", "b.dm_66", "readme.txt"}) f.dir.write(std::string("game/baseq3/demos/") + d);
    Form_Load(f.app);
    // override_Click warns once, then lists every file of the demos folder after the built-in
    // entries. The pattern box keeps the detected pattern.
    override_Click(f.app);
    EXPECT_EQ(f.platform.messages.back().text, "WARNING:  Quake3 will not run unsupported demo versions.");
    EXPECT_EQ(f.demos(), (std::vector<std::string>{"FOUR.dm_66", "a.dm_67", "b.dm_66", "readme.txt"}));
    EXPECT_EQ(f.view.text("TEXT_BOX_Available_Versions"), "*.dm_66");
}

TEST(ResultsArchive, HeaderThenReverseListingOrder) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak7.pk3");
    for (const char* r : {"A.txt", "B.txt", "C.txt"}) f.dir.write(std::string("app/User Results/") + r);
    Form_Load(f.app);
    std::string folder = f.dir / "app/User Results/";
    // The header entry comes first, then full paths in reverse of the listing order (C, B, A). The
    // header is also the combo's shown text.
    EXPECT_EQ(f.view.controls.at("Combo_Results").items,
              (std::vector<std::string>{"Previously Generated Results", folder + "C.txt", folder + "B.txt",
                                        folder + "A.txt"}));
    EXPECT_EQ(f.view.text("Combo_Results"), "Previously Generated Results");
}

TEST(ResultsArchive, MissingFolderGivesTheHeaderOnly) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak7.pk3");
    // A missing results folder must not stop the load; only the header is listed.
    std::filesystem::remove_all(f.dir / "app/User Results");
    Form_Load(f.app);
    EXPECT_EQ(f.view.controls.at("Combo_Results").items, (std::vector<std::string>{"Previously Generated Results"}));
}

TEST(StartUp, SlotOneDescriptionAndTheSlotList) {
    Fixture f(quake3Profile());
    f.dir.write("game/baseq3/pak7.pk3");
    f.dir.write("app/User Settings/save1.sav", "Save File #1\r\nDefault Settings\r\n");
    Form_Load(f.app);
    EXPECT_EQ(f.view.text("save_text"), "Default Settings");
    EXPECT_EQ(f.view.itemCount("Save_Select"), 9);
    EXPECT_EQ(f.view.item("Save_Select", 8), "Save File #9");
    EXPECT_EQ(f.view.text("Save_Select"), "Save File #1");
}

TEST(StartUp, MissingOrShortSlotOneShowsAnEmptyDescription) {
    // nullptr means no slot file at all; the other content has only the name line. Both must clear
    // the stale description and keep the window open.
    for (const char* content : {static_cast<const char*>(nullptr), "Save File #1\r\n"}) {
        Fixture f(quake3Profile());
        f.dir.write("game/baseq3/pak7.pk3");
        if (content) f.dir.write("app/User Settings/save1.sav", content);
        f.view.setText("save_text", "stale");
        Form_Load(f.app);
        EXPECT_EQ(f.view.text("save_text"), "");
        EXPECT_FALSE(f.view.closed);
    }
}

TEST(EngineDefaults, CurrentEnginesCheckTheTxtDumpSwitch) {
    struct Case {
        const char* exe;
        int expected;
    };
    // An engine of a listed name in the game folder switches opt_txtdumps on at load. Names
    // compare whole, so "myioquake3" does not count.
    const Case cases[] = {{"ioquake3.x86_64", 1}, {"OpenArena.exe", 1}, {"iowolfmp.x86_64", 1},
                          {"quake3.exe", 0}, {"myioquake3", 0}};
    for (const Case& c : cases) {
        Fixture f(rtcwProfile());
        f.view.add("opt_txtdumps", ControlKind::CheckBox);
        f.dir.write(std::string("game/") + c.exe);
        Form_Load(f.app);
        EXPECT_EQ(f.view.value("opt_txtdumps"), c.expected) << c.exe;
    }
}

TEST(EngineDefaults, TheUserCanStillClearItAndRelocationChecksAgain) {
    Fixture f(rtcwProfile());
    f.view.add("opt_txtdumps", ControlKind::CheckBox);
    f.dir.write("game/WolfMP.exe");
    Form_Load(f.app);
    EXPECT_EQ(f.view.value("opt_txtdumps"), 0);
    // The platform's file picker returns other/WolfMP.exe and the question is answered Yes. The
    // new folder also holds iowolfmp.x86_64, so the switch is checked again and turns on, and the
    // path box shows the new folder with a trailing slash.
    f.dir.write("other/iowolfmp.x86_64");
    f.dir.write("other/WolfMP.exe");
    f.platform.files.push_back(f.dir / "other/WolfMP.exe");
    f.platform.answers.push_back(Answer::Yes);
    UpdateQ3Loc_Click(f.app);
    EXPECT_EQ(f.view.value("opt_txtdumps"), 1);
    EXPECT_EQ(f.view.text("TEXT_BOX_Q3_Path"), f.dir / "other/");
}
