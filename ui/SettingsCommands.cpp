/*
 * Connects the window's save-slot and volume controls to the slot files beside the program. Each
 * slot command turns Save_Select's text into a slot number through chosenSlot and stops when there
 * is none; the number gives the file through slotPath and the slotPrefix set at start-up. Saving
 * encodes readSettings' model into the file, loading decodes it for applySlot, and the showing
 * commands put the file's second line, its description, into save_text.
 */
#include "ui/SettingsCommands.h"

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "settings/SaveSlotFormat.h"
#include "settings/SlotFile.h"
#include "ui/SettingsView.h"

namespace dv {

namespace {

// The slot chosen in Save_Select, or 0 after telling the user it is none.
int chosenSlot(App& app) {
    std::string text = app.view.text("Save_Select");
    int n = slotNumberOf(text);
    // 0 is the only refusal value; every caller returns at once on it, so no slot path is ever
    // built from it.
    if (n == 0)
        app.say("ERROR:  \"" + text + "\" is not a save file.\r\n\r\nChoose one of Save File #1 to Save File #9.");
    return n;
}

// The message for a slot file that cannot be loaded, naming the file.
std::string slotFileProblem(SlotFileState state, const std::string& path, std::size_t lineCount) {
    switch (state) {
    case SlotFileState::Missing: return "ERROR:  This save file is missing:\r\n" + path;
    case SlotFileState::Unreadable: return "ERROR:  This save file cannot be read:\r\n" + path;
    case SlotFileState::Short:
        // lineCount is how many lines readSlotFile filled, so a file cut to 40 lines reads "40 of
        // its kSlotLineCount lines".
        return "ERROR:  This save file is damaged (" + std::to_string(lineCount) + " of its " +
               std::to_string(kSlotLineCount) + " lines):\r\n" + path;
    case SlotFileState::NotText: return "ERROR:  This save file is damaged (it is not a text file):\r\n" + path;
    case SlotFileState::Ok: break;
    }
    return {};
}

void mirrorVolume(App& app, const char* slider, const char* box) {
    showInDisabledBox(app.view, box, std::to_string(app.view.value(slider)));
}

} // namespace

void saveSlot(App& app) {
    int n = chosenSlot(app);
    if (n == 0) return;
    // Slot 1 holds the defaults, so the save is refused before the description prompt appears.
    if (n == 1) {
        app.say("! DEFAULT SETTINGS CAN NOT BE OVERWRITTEN !");
        return;
    }
    std::string selectText = app.view.text("Save_Select");
    // A cancelled prompt gives an empty description; the save goes on.
    std::string description = app.platform.inputBox("Please enter a custom description for this save file:",
                                                     "Title of Save File", "My Save File");
    SettingsModel settings = readSettings(app.view);
    std::string path = slotPath(app.slotPrefix, n);
    // Written beside the slot and renamed over it: a failed save keeps the old slot whole.
    if (auto failure = writeSlotFile(path, encodeSlot(settings, selectText, description))) {
        app.say("ERROR:  The settings could not be saved to\r\n" + path + "\r\n(" + failure->reason +
                ")\r\n\r\nThe save file keeps what it held before.");
        return;
    }
    // Reading back the file just written shows the description as saved, an empty one included.
    showSlotDescription(app, n);
    app.say("File Saved!");
}

void loadSlot(App& app) {
    int n = chosenSlot(app);
    if (n == 0) return;
    std::string path = slotPath(app.slotPrefix, n);
    std::vector<std::string> lines;
    SlotFileState state = readSlotFile(path, lines);
    if (state != SlotFileState::Ok) {
        app.say(slotFileProblem(state, path, lines.size()));
        return;
    }
    // Line index 1 is the description; "Unused" there marks a slot never saved, whose values are
    // not applied.
    if (lines[1] == "Unused") {
        app.say("ERROR:  This save file has never been used");
        return;
    }
    std::optional<int> missingDemo = applySlot(app.view, decodeSlot(lines));
    app.say("Save File Restored");
    if (missingDemo)
        app.say("NOTE:  The demo saved in this file (list position " + std::to_string(*missingDemo) +
                ") is no longer in the demo list.\r\n\r\nEvery other setting has been restored; the demo choice "
                "is unchanged.");
}

void showSlotChoice(App& app) {
    int n = chosenSlot(app);
    if (n == 0) return;
    // A slot file that is missing or too short to load counts as never used.
    std::vector<std::string> lines;
    // This reads the whole slot through readSlotFile, so a damaged file shows "Unused", not its
    // description.
    bool usable = readSlotFile(slotPath(app.slotPrefix, n), lines) == SlotFileState::Ok;
    app.view.setText("save_text", usable ? lines[1] : "Unused");
}

void mirrorSoundVolume(App& app) { mirrorVolume(app, "HScroll3", "Sound"); }
void mirrorMusicVolume(App& app) { mirrorVolume(app, "HScroll4", "Music"); }

void closeSpreadsheetPanel(App& app) {
    if (app.view.has("EXCELFRAME")) app.view.setVisible("EXCELFRAME", false);
}

void showSlotDescription(App& app, int n) {
    std::vector<std::string> lines;
    std::string description;
    // Only two lines are read, so a file too short to load still shows its description; a failed
    // read empties save_text.
    if (readFirstLines(slotPath(app.slotPrefix, n), 2, 64 * 1024, lines) && lines.size() >= 2) description = lines[1];
    app.view.setText("save_text", description);
}

void fillSlotList(App& app) {
    for (int n = 1; n <= 9; ++n) app.view.addItem("Save_Select", "Save File #" + std::to_string(n));
    // This points Save_Select at slot 1, matching the description startUp showed for slot 1 just
    // before.
    app.view.setText("Save_Select", "Save File #1");
}

} // namespace dv
