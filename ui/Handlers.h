// The window's event handlers. Each is plain C++ working on the App; the Qt
// window calls them by control name.
#pragma once

#include <map>
#include <string>

#include "ui/App.h"
#include "ui/SettingsCommands.h"
#include "ui/StartupCommands.h"

namespace dv {


// Start-up and settings: see ui/StartupCommands.h and ui/SettingsCommands.h.

// Results.
void MakeResults_Click(App& app);
void Combo_Results_Click(App& app);
void open_results_Click(App& app);
void resultopen_Click(App& app);
void Excel_Click(App& app);
void GenerateEXCEL_Click(App& app);
void RefindExcelPath_Click(App& app);
void Compare_Click(App& app);


} // namespace dv
