// The window's choices and the settings model: reading every choice from the
// form, and setting the form from a loaded save slot.
#pragma once

#include <optional>
#include <vector>

#include "settings/SaveSlotFormat.h"
#include "settings/SettingsModel.h"
#include "ui/FormView.h"

namespace dv {

// Reads every choice control the window has (see choices()).
SettingsModel readSettings(const FormView& view);

// Sets the window's choices from a slot's stored values (decodeSlot), in file
// order. Each change runs its handler as it happens, so the volume boxes follow
// their bars and are then set from their own lines. Returns the stored demo
// position when that demo is no longer in DemoList; the demo choice then stays.
std::optional<int> applySlot(FormView& view, const std::vector<SlotValue>& values);

} // namespace dv
