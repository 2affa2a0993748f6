// The save slots as the user works them: save, load, the slot choice and its
// refusals; the volume bars' boxes; closing the spreadsheet panel; reading the
// window's choices into the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "settings/Choices.h"
#include "settings/SaveSlotFormat.h"
#include "support/ChoiceControls.h"
#include "support/MemoryView.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"
#include "ui/SettingsCommands.h"
#include "ui/SettingsView.h"

using namespace dv;
using namespace dv::test;

namespace {

// A window with every choice control at its start value, the slot controls
// and three demos; slots live in the temporary folder.
struct Fixture {
    // Each choice gets a control of its own kind, set to the choice's start value and start text,
    // so an untouched window reads back as SettingsModel::defaults().
    Fixture() : app(quake3Profile(), platform, view, dir.folder()) {
        for (const Choice& c : choices()) {
            view.add(c.name, controlKind(c.kind));
            view.controls[c.name].value = c.start;
            view.controls[c.name].text = c.startText;
        }
        // Three demos let a saved demo index of 0 to 2 land on an entry, while an index such as 7
        // falls outside the list.
        view.controls["DemoList"].items = {"a.dm_67", "b.dm_67", "c.dm_67"};
        view.controls["DemoList"].selected = 0;
        // The slot drop-down, the description box and the spreadsheet frame are added beside the
        // choice controls, because the save, load and panel commands read or change them.
        view.add("Save_Select", ControlKind::DropDown);
        view.add("save_text", ControlKind::TextBox);
        view.add("EXCELFRAME", ControlKind::Frame);
        dir.mkdir("User Settings");
        // Each slot's file is this prefix plus the slot number plus ".sav", so slot 4 is "User
        // Settings/save4.sav" inside the temporary folder, which is the name slotFile builds.
        app.slotPrefix = dir / "User Settings/save";
        // Called after slotPrefix is set, it fills the slot drop-down as start-up does.
        fillSlotList(app);
    }
    // The commands take the slot from the drop-down's text, so choose(4) sets "Save File #4".
    void choose(int slot) { view.setText("Save_Select", "Save File #" + std::to_string(slot)); }
    std::string slotFile(int slot) const { return "User Settings/save" + std::to_string(slot) + ".sav"; }
    // Gives an empty string when no message box has been shown, so tests can compare without
    // checking the count first.
    std::string lastMessage() const { return platform.messages.empty() ? "" : platform.messages.back().text; }

    // Members are built in declaration order, so the folder, the platform and the view all exist
    // before app is constructed with them.
    TempDir dir;
    RecordingPlatform platform;
    MemoryView view;
    App app;
};

} // namespace

// Nothing is changed, so every value and text must equal the defaults, the demo list is copied as
// it is shown, and the first demo is the chosen one.
TEST(SettingsView, ReadsTheStartValuesAsTheDefaults) {
    Fixture f;
    SettingsModel m = readSettings(f.view);
    SettingsModel d = SettingsModel::defaults();
    EXPECT_EQ(m.values, d.values);
    EXPECT_EQ(m.texts, d.texts);
    EXPECT_EQ(m.demos, (std::vector<std::string>{"a.dm_67", "b.dm_67", "c.dm_67"}));
    EXPECT_EQ(m.demoIndex, 0);
}

// Each setValue and setText changes a control away from its start value, so the spot checks below
// can only pass if the save read the window.
TEST(SaveSlot, WritesTheWindowsChoicesAndShowsTheDescription) {
    Fixture f;
    f.view.setValue("Check0", 1);
    f.view.setValue("run3", 0);
    f.view.setValue("run1", 1);
    f.view.setValue("HScroll4", 6);
    f.view.setText("BrassTime", "900");
    f.view.setValue("opt_txtdumps", 1);
    f.view.setSelectedIndex("DemoList", 2);
    // The answer queued here is taken by the description prompt; the test then checks that
    // prompt's wording, the message and the description box.
    f.choose(4);
    f.platform.inputs.push_back("Mine");
    saveSlot(f.app);
    EXPECT_EQ(f.platform.prompts, std::vector<std::string>{"Please enter a custom description for this save file:"});
    EXPECT_EQ(f.lastMessage(), "File Saved!");
    EXPECT_EQ(f.view.text("save_text"), "Mine");
    // The whole file must be the slot's encoding of what the window now shows, with its lines
    // joined by CRLF.
    EXPECT_EQ(f.dir.read(f.slotFile(4)), joinCrlf(encodeSlot(readSettings(f.view), "Save File #4", "Mine")));
    std::vector<std::string> lines = splitLines(f.dir.read(f.slotFile(4)));
    EXPECT_EQ(lines[4 - 1], "1");      // Check0
    EXPECT_EQ(lines[40 - 1], "0");     // run3
    EXPECT_EQ(lines[42 - 1], "2");     // the selected demo
    EXPECT_EQ(lines[104 - 1], "1");    // the .txt dump switch
}

// Slot 1 holds the default settings and is refused; a slot text without a number is refused with
// the valid range. Neither case asks for a description or writes a file.
TEST(SaveSlot, RefusesSlotOneAndAnythingButASlot) {
    Fixture f;
    f.choose(1);
    saveSlot(f.app);
    EXPECT_EQ(f.lastMessage(), "! DEFAULT SETTINGS CAN NOT BE OVERWRITTEN !");
    f.view.setText("Save_Select", "Save File #");
    saveSlot(f.app);
    EXPECT_EQ(f.lastMessage(),
              "ERROR:  \"Save File #\" is not a save file.\r\n\r\nChoose one of Save File #1 to Save File #9.");
    EXPECT_TRUE(f.platform.prompts.empty());
    EXPECT_FALSE(f.dir.exists(f.slotFile(1)));
}

// A folder at the slot's path makes the write fail; the message names the full path, then the
// reason in parentheses, which is not compared, and says the old contents stay.
TEST(SaveSlot, AFailedSaveKeepsTheSlotAndSaysWhy) {
    Fixture f;
    f.dir.mkdir(f.slotFile(6));  // a folder where the file should be
    f.choose(6);
    saveSlot(f.app);
    std::string expected = "ERROR:  The settings could not be saved to\r\n" + f.dir / f.slotFile(6) + "\r\n(";
    EXPECT_EQ(f.lastMessage().substr(0, expected.size()), expected);
    EXPECT_NE(f.lastMessage().find(")\r\n\r\nThe save file keeps what it held before."), std::string::npos);
    // The description box stays empty because the save did not succeed.
    EXPECT_EQ(f.view.text("save_text"), "");
}

// Settings saved from one window must come back unchanged in a second window that loads the same
// file.
TEST(LoadSlot, RestoresWhatASaveWrote) {
    Fixture f;
    f.view.setValue("opt_geo_high", 0);
    f.view.setValue("opt_geo_low", 1);
    f.view.setValue("HScroll3", 4);
    f.view.setText("Sound", "4");
    f.view.setText("opt_hunkmegs", "128");
    f.view.setSelectedIndex("DemoList", 1);
    f.choose(3);
    f.platform.inputs.push_back("Low geometry");
    saveSlot(f.app);
    SettingsModel saved = readSettings(f.view);

    // g has its own temporary folder and starts at the defaults, so the equality below can only
    // come from the loaded file.
    Fixture g;  // a fresh window over the same slot file
    g.dir.write(g.slotFile(3), f.dir.read(f.slotFile(3)));
    g.choose(3);
    loadSlot(g.app);
    EXPECT_EQ(g.lastMessage(), "Save File Restored");
    SettingsModel loaded = readSettings(g.view);
    EXPECT_EQ(loaded.values, saved.values);
    EXPECT_EQ(loaded.texts, saved.texts);
    EXPECT_EQ(loaded.demoIndex, 1);
}

// The file stores the 32-bit colour choice; after loading, colour 32 is on and the 16-bit texture
// option is on, not the 32-bit one.
TEST(LoadSlot, UnstoredDepthOptionIsSelectedWhenTheStoredOneWasNot) {
    Fixture f;
    SettingsModel m = SettingsModel::defaults();
    m.values["opt_color_16"] = 0;
    m.values["opt_color_32"] = 1;
    f.dir.write(f.slotFile(5), joinCrlf(encodeSlot(m, "Save File #5", "32 bit")));
    f.choose(5);
    loadSlot(f.app);
    EXPECT_EQ(f.view.value("opt_color_16"), 0);
    EXPECT_EQ(f.view.value("opt_color_32"), 1);
    EXPECT_EQ(f.view.value("opt_texture_16"), 1);
    EXPECT_EQ(f.view.value("opt_texture_32"), 0);
}

// Index 7 is past the three demos (0 to 2), so the load restores everything else, keeps the
// current demo choice of 1, and adds a second message naming position 7.
TEST(LoadSlot, ARemovedDemoKeepsTheChoiceAndSaysSo) {
    Fixture f;
    SettingsModel m = SettingsModel::defaults();
    m.values["Check0"] = 1;
    m.demoIndex = 7;
    f.dir.write(f.slotFile(2), joinCrlf(encodeSlot(m, "Save File #2", "old demo")));
    f.view.setSelectedIndex("DemoList", 1);
    f.choose(2);
    loadSlot(f.app);
    ASSERT_EQ(f.platform.messages.size(), 2u);
    EXPECT_EQ(f.platform.messages[0].text, "Save File Restored");
    EXPECT_EQ(f.platform.messages[1].text,
              "NOTE:  The demo saved in this file (list position 7) is no longer in the demo list.\r\n\r\n"
              "Every other setting has been restored; the demo choice is unchanged.");
    EXPECT_EQ(f.view.selectedIndex("DemoList"), 1);
    EXPECT_EQ(f.view.value("Check0"), 1);
}

// full holds every line of a slot file; its message text gives the count as 118, so the first 101
// lines make a damaged file.
TEST(LoadSlot, FilesThatCannotBeLoaded) {
    std::vector<std::string> full = encodeSlot(SettingsModel::defaults(), "Save File #4", "x");
    struct Case {
        std::function<void(const Fixture&)> lay;  // lays out slot 4
        std::string problem;                      // the message, before the file's path
    };
    // The three cases are: no file at all, a shortened file, and a folder where the file should
    // be. Each message ends with the file's full path.
    const Case cases[] = {
        {[](const Fixture&) {}, "ERROR:  This save file is missing:\r\n"},
        {[&](const Fixture& f) { f.dir.write(f.slotFile(4), joinCrlf(std::vector<std::string>(full.begin(), full.begin() + 101))); },
         "ERROR:  This save file is damaged (101 of its 118 lines):\r\n"},
        {[](const Fixture& f) { f.dir.mkdir(f.slotFile(4)); }, "ERROR:  This save file cannot be read:\r\n"},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.lay(f);
        // Check0 is set before the load, so if it is still 1 afterwards the failed load changed
        // nothing.
        f.view.setValue("Check0", 1);
        f.choose(4);
        loadSlot(f.app);
        EXPECT_EQ(f.lastMessage(), c.problem + f.dir / f.slotFile(4));
        EXPECT_EQ(f.view.value("Check0"), 1);  // nothing changed
    }
}

// A slot whose description is "Unused" counts as never used, and loading it is refused without
// touching the window.
TEST(LoadSlot, AnUnusedSlotChangesNothing) {
    Fixture f;
    f.dir.write(f.slotFile(4), joinCrlf(encodeSlot(SettingsModel::defaults(), "Save File #4", "Unused")));
    f.view.setValue("Check0", 1);
    f.choose(4);
    loadSlot(f.app);
    EXPECT_EQ(f.lastMessage(), "ERROR:  This save file has never been used");
    EXPECT_EQ(f.view.value("Check0"), 1);
}

// A complete file shows its description; a two-line file and a slot with no file (8) both show
// "Unused". One fixture is reused, so each choice must overwrite the box.
TEST(SlotChoice, ShowsTheDescriptionOrUnused) {
    Fixture f;
    f.dir.write(f.slotFile(2), joinCrlf(encodeSlot(SettingsModel::defaults(), "Save File #2", "Two")));
    f.dir.write(f.slotFile(3), "Save File #3\r\nShort\r\n");
    const std::vector<std::pair<int, std::string>> cases = {{2, "Two"}, {3, "Unused"}, {8, "Unused"}};
    for (const auto& [slot, shown] : cases) {
        f.choose(slot);
        showSlotChoice(f.app);
        EXPECT_EQ(f.view.text("save_text"), shown) << slot;
    }
}

// Each mirror call copies only its own bar: after the sound call Music still shows "0" even though
// HScroll4 is 3. Both boxes stay disabled after being written.
TEST(Volume, TheBoxShowsItsBarAndStaysDisabled) {
    Fixture f;
    f.view.setValue("HScroll3", 7);
    f.view.setValue("HScroll4", 3);
    mirrorSoundVolume(f.app);
    EXPECT_EQ(f.view.text("Sound"), "7");
    EXPECT_EQ(f.view.text("Music"), "0");
    mirrorMusicVolume(f.app);
    EXPECT_EQ(f.view.text("Music"), "3");
    EXPECT_FALSE(f.view.enabled("Sound"));
    EXPECT_FALSE(f.view.enabled("Music"));
}

// The first call hides the frame; with the frame removed, the second call must do nothing visible
// and show no message.
TEST(SpreadsheetPanel, ClosedWhenShown) {
    Fixture f;
    closeSpreadsheetPanel(f.app);
    EXPECT_FALSE(f.view.visible("EXCELFRAME"));
    f.view.controls.erase("EXCELFRAME");  // a window without the panel
    closeSpreadsheetPanel(f.app);
    EXPECT_TRUE(f.platform.messages.empty());
}
