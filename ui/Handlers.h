// The window's event handlers. Each is plain C++ working on the App; the Qt
// window calls them by control name.
#pragma once

#include <map>
#include <string>

#include "ui/App.h"

namespace dv {

using Handler = void (*)(App&);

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

// Benchmark run.
void RUN_Click(App& app);

// Results.
void BACKFROMEXEL_Click(App& app);

// Maintenance and help.
void restoreconfig_Click(App& app);
void removedvlfiles_Click(App& app);
void Command1_Click(App& app);
void Command2_Click(App& app);
void demohelp_Click(App& app);
void Label8_Click(App& app);
void Label11_Click(App& app);
void Label12_Click(App& app);
void Label13_Click(App& app);
void Label23_Click(App& app);
void Label29_Click(App& app);
void Picture1_Click(App& app);
void Picture2_Click(App& app);

// The handler run when the user clicks (or, for lists, chooses an entry of)
// the named control; nullptr when the control has none.
Handler clickHandler(const std::string& controlName);
// The handler run when the named control's value changes; nullptr when none.
Handler changeHandler(const std::string& controlName);

} // namespace dv
