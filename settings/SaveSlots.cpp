// Save, Load and the slot list's choice: the settings of the window to and
// from the nine slot files.
#include <string>
#include <vector>

#include "settings/SaveSlotFormat.h"
#include "settings/SaveSlots.h"
#include "settings/SettingsModel.h"
#include "settings/SlotFile.h"
#include "ui/Handlers.h"

namespace dv {

namespace {

// The slot chosen in Save_Select, or 0 after telling the user it is none.
int chosenSlot(App& app) {
    std::string text = app.view.text("Save_Select");
    int n = slotNumberOf(text);
    if (n == 0)
        app.say("ERROR:  \"" + text + "\" is not a save file.\r\n\r\nChoose one of Save File #1 to Save File #9.");
    return n;
}

} // namespace

void Save_Click(App& app) {
    int n = chosenSlot(app);
    if (n == 0) return;
    if (n == 1) {
        app.say("! DEFAULT SETTINGS CAN NOT BE OVERWRITTEN !");
        return;
    }
    std::string selectText = app.view.text("Save_Select");
    // A cancelled prompt gives an empty description; the save goes on.
    std::string description = app.platform.inputBox("Please enter a custom description for this save file:",
                                                     "Title of Save File", "My Save File");
    SettingsModel settings = readSettings(app.view);
    std::string path = slotPath(app, n);
    // Written beside the slot and renamed over it: a failed save keeps the old slot whole.
    std::string error;
    if (!writeSlotFile(path, encodeSlot(settings, selectText, description), error)) {
        app.say("ERROR:  The settings could not be saved to\r\n" + path + "\r\n(" + error +
                ")\r\n\r\nThe save file keeps what it held before.");
        return;
    }
    showSlotDescription(app, n);
    app.say("File Saved!");
}

void Load_Click(App& app) {
    int n = chosenSlot(app);
    if (n == 0) return;
    std::string path = slotPath(app, n);
    std::vector<std::string> lines;
    SlotFileState state = readSlotFile(path, lines);
    if (state != SlotFileState::Ok) {
        app.say(slotFileProblem(state, path, lines.size()));
        return;
    }
    if (lines[1] == "Unused") {
        app.say("ERROR:  This save file has never been used");
        return;
    }
    FormView& v = app.view;
    bool demoMissing = false;
    int demoIndex = 0;
    // Applied in file order; each change runs its handler as it happens, so the
    // volume boxes follow their bars and are then set from their own lines.
    for (const SlotValue& value : decodeSlot(lines)) {
        const std::string& name = value.field->control;
        if (!v.has(name)) continue;
        switch (value.field->encoding) {
        case SlotEncoding::CheckBox: v.setValue(name, value.line == "1" ? 1 : 0); break;
        case SlotEncoding::Option: {
            bool selected = value.line == "1";
            v.setValue(name, selected ? 1 : 0);
            // The colour and texture depth groups keep only their 16-bit option; when it
            // was not selected the save meant the 32-bit one, so show that one selected.
            const std::string& other = value.field->otherChoice;
            if (!selected && !other.empty() && v.has(other)) v.setValue(other, 1);
            break;
        }
        case SlotEncoding::Text: v.setText(name, value.line); break;
        case SlotEncoding::Number: v.setValue(name, value.number); break;
        case SlotEncoding::DemoIndex: {
            int count = v.itemCount(name);
            if (value.number >= 0 && value.number < count) {
                v.setSelectedIndex(name, value.number);
            } else if (!(count == 0 && value.number == 0)) {
                // The demo was removed since the save: keep the current choice and say so.
                demoMissing = true;
                demoIndex = value.number;
            }
            break;
        }
        }
    }
    if (v.has(kSlotTxtDumpsControl)) v.setValue(kSlotTxtDumpsControl, slotTxtDumps(lines) ? 1 : 0);
    app.say("Save File Restored");
    if (demoMissing)
        app.say("NOTE:  The demo saved in this file (list position " + std::to_string(demoIndex) +
                ") is no longer in the demo list.\r\n\r\nEvery other setting has been restored; the demo choice "
                "is unchanged.");
}

void Save_Select_Click(App& app) {
    int n = chosenSlot(app);
    if (n == 0) return;
    // A slot file that is missing or too short to load counts as never used.
    std::vector<std::string> lines;
    bool usable = readSlotFile(slotPath(app, n), lines) == SlotFileState::Ok;
    app.view.setText("save_text", usable ? lines[1] : "Unused");
}

} // namespace dv
