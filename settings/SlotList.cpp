/*
 * Shows a slot file's second line as its description, and fills the slot drop-down with nine
 * entries, setting its text to the first.
 */
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "settings/SaveSlots.h"
#include "settings/SlotFile.h"

namespace dv {

void showSlotDescription(App& app, int n) {
    std::vector<std::string> lines;
    std::string description;
    if (readLines(slotPath(app, n), lines) && lines.size() >= 2) description = lines[1];
    app.view.setText("save_text", description);
}

void fillSlotList(App& app) {
    for (int n = 1; n <= 9; ++n) app.view.addItem("Save_Select", "Save File #" + std::to_string(n));
    app.view.setText("Save_Select", "Save File #1");
}

} // namespace dv
