// What a benchmark will run, taken from the settings at the moment RUN is
// pressed: resolutions, presets, runs, dump mode, loop, demo.
#pragma once

#include <string>
#include <vector>

#include "install/GameInstall.h"
#include "profile/GameProfile.h"
#include "run/ExtraSizes.h"
#include "run/DetailPreset.h"
#include "settings/SettingsModel.h"

namespace dv {

struct RunPlan {
    std::vector<int> modes;                // checked video modes, 0 to 11 in order
    // Sizes run after the modes with "r_mode -1", for engines that save
    // dumps as .txt ("opt_txtdumps" and "opt_wide" checked); empty otherwise.
    std::vector<ExtraSize> extraSizes;
    std::string extraSizesProblem;         // why "opt_widelist" could not be read; empty when it could
    std::vector<DetailPresetId> presets;   // checked presets, Normal to Custom
    int runs = 3;                          // 1, 2 or 3
    bool perRunDumps = false;              // one result per dump ("Option1")
    bool loop = false;                     // "dloop"
    bool txtDumps = false;                 // dumps named NAME.txt ("opt_txtdumps")
    std::string demo;                      // the demo name without extension
    std::vector<std::string> prologue;     // first lines of the master script
    int engineHunkMegs = 256;              // memory a current engine is started with
};

// The memory a current engine gets on its command line: a script cannot
// change it once the engine runs, and its own default is too small for
// today's demos. 256 MB, or the Custom page's "Hunk Megs" when larger.
inline constexpr int kEngineHunkMegs = 256;

// The DemoList entry RUN uses: the selected one, or the first when the list
// has entries but none is selected. Empty for an empty list.
std::string demoEntryToRun(const SettingsModel& settings);

// A demo list entry cut before its first ".".
std::string demoNameOf(const std::string& entry);

RunPlan makeRunPlan(const SettingsModel& settings, const GameProfile& profile);

// One resolution step of the plan's loop, in the order they run: the modes,
// then the extra sizes. `key` names its script variables and dumps ("3",
// "1920x1080"); `modeCommand` sets the screen size before vid_restart;
// `reportName` is its name in the setup record.
struct ResolutionStep {
    std::string key;
    std::string modeCommand;
    std::string reportName;
};
std::vector<ResolutionStep> resolutionSteps(const RunPlan& plan);

// The command line that starts the game on the plan: the launch executable,
// " +exec " and the first preset's config. The plan must have a preset.
std::string gameCommandLine(const GameProfile& profile, const RunPlan& plan);

// The command line for the located installation: the line above for a game
// folder of the edition's own executable; for a current engine its launcher
// or binary (quoted), its install and home folders, the base game it needs,
// its memory, then " +exec " and the first preset's config.
std::string gameCommandLine(const GameProfile& profile, const RunPlan& plan, const GameInstall& install);

// The program that must exist before RUN starts the game: the edition's
// executable in the game folder, or the engine's launcher or binary.
bool gameProgramExists(const GameProfile& profile, const GameInstall& install);

} // namespace dv
