// The window's event handlers. Each is plain C++ working on the App; the Qt
// window calls them by control name.
#pragma once

#include <map>
#include <string>

#include "ui/App.h"

namespace dv {


// Start-up and discovery.
void Form_Load(App& app);
void override_Click(App& app);
void UpdateQ3Loc_Click(App& app);

// Settings.
void HScroll3_Change(App& app);
void HScroll4_Change(App& app);
void SSTab1_Click(App& app);
void Save_Click(App& app);
void Load_Click(App& app);
void Save_Select_Click(App& app);

// Results.
void BACKFROMEXEL_Click(App& app);


} // namespace dv
