#include <string>
#include <vector>

#include "settings/SaveSlots.h"
#include "settings/SlotFile.h"

namespace dv {

void showSlotDescription(App& app, int n) {
    std::vector<std::string> lines;
    // A file that is missing or too short to load counts as never used.
    std::string description = "Unused";
    if (readSlotFile(slotPath(app, n), lines) == SlotFileState::Ok) description = lines[1];
    app.view.setText("save_text", description);
}

void fillSlotList(App& app) {
    for (int n = 1; n <= 9; ++n) app.view.addItem("Save_Select", "Save File #" + std::to_string(n));
    app.view.setText("Save_Select", "Save File #1");
}

} // namespace dv
