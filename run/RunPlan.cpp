/*
 * Turns the settings read when RUN is pressed into a RunPlan, and derives from it the ordered
 * resolution steps and the command line that starts the game. makeRunPlan reads check boxes and
 * text fields by their control names. resolutionSteps puts the checked video modes before any
 * extra sizes. gameCommandLine and gameProgramExists treat the edition's own executable and a
 * located current engine differently.
 */
#include "run/RunPlan.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"

namespace dv {

std::string demoEntryToRun(const SettingsModel& s) {
    if (s.demos.empty()) return {};
    std::string selected = s.demo();
    // An out-of-range index, such as -1 with nothing selected, falls back to the first entry; the
    // value read just before is used only when the index is in range.
    if (s.demoIndex < 0 || s.demoIndex >= static_cast<int>(s.demos.size())) return s.demos.front();
    return selected;
}

// When there is no dot, npos cuts nothing and the whole entry is kept; "demo1.dm" gives "demo1".
std::string demoNameOf(const std::string& entry) { return entry.substr(0, entry.find('.')); }

RunPlan makeRunPlan(const SettingsModel& s, const GameProfile& profile) {
    RunPlan p;
    for (const auto& r : resolutions())
        if (s.on(r.control)) p.modes.push_back(r.mode);
    for (const auto& d : detailPresets())
        if (s.on(d.checkBox)) p.presets.push_back(d.id);
    // When neither "run1" nor "run2" is on, the plan has three runs.
    p.runs = s.on("run1") ? 1 : s.on("run2") ? 2 : 3;
    p.perRunDumps = !s.on("ThreeDump");
    p.loop = s.on("dloop");
    p.txtDumps = s.on("opt_txtdumps");
    // Extra sizes need both "opt_txtdumps" and "opt_wide"; when the list fails to parse, any sizes
    // already added are dropped and the message stays in extraSizesProblem.
    if (p.txtDumps && s.on("opt_wide") && !parseExtraSizes(s.text("opt_widelist"), p.extraSizes, p.extraSizesProblem))
        p.extraSizes.clear();
    p.demo = demoNameOf(demoEntryToRun(s));
    p.prologue = profile.masterPrologue;
    // Digits only, and no more than the engines take (a whole number of MB).
    const std::string hunk = s.text("opt_hunkmegs");
    // At most five digits keeps stoi within an int. "128" still gives 256 because kEngineHunkMegs
    // is the floor, while "1024" gives 1024; any other text leaves the default of 256.
    if (!hunk.empty() && hunk.size() <= 5 && hunk.find_first_not_of("0123456789") == std::string::npos)
        p.engineHunkMegs = std::max(kEngineHunkMegs, std::stoi(hunk));
    return p;
}

std::vector<ResolutionStep> resolutionSteps(const RunPlan& plan) {
    std::vector<ResolutionStep> steps;
    for (int m : plan.modes)
        steps.push_back({std::to_string(m), "r_mode " + std::to_string(m),
                         resolutions()[static_cast<std::size_t>(m)].reportName});
    for (const ExtraSize& e : plan.extraSizes)
        steps.push_back({e.name(),
                         "r_mode -1; r_customwidth " + std::to_string(e.width) + "; r_customheight " +
                             std::to_string(e.height),
                         e.name()});
    return steps;
}

std::string gameCommandLine(const GameProfile& profile, const RunPlan& plan) {
    return profile.gameExeLaunch + " +exec " + detailPreset(plan.presets.front()).configFile;
}

namespace {

// A folder as the engine takes it on its command line: quoted, without the
// trailing separator.
std::string folderArgument(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && (f.back() == '/' || f.back() == '\\')) f.pop_back();
    return "\"" + f + "\"";
}

} // namespace

std::string gameCommandLine(const GameProfile& profile, const RunPlan& plan, const GameInstall& install) {
    // A folder without a located engine gets the edition's plain line.
    if (!install.engine) return gameCommandLine(profile, plan);
    const EngineLayout& e = install.layout;
    std::string line = "\"" + e.program + "\"";
    // fs_basepath is passed only when the program is the binary itself, not a launcher.
    if (!e.launcher) line += " +set fs_basepath " + folderArgument(install.gamePath);
    if (!e.baseGame.empty()) line += " +set com_basegame " + e.baseGame;
    line += " +set fs_homepath " + folderArgument(e.homePath);
    line += " +set com_hunkMegs " + std::to_string(plan.engineHunkMegs);
    return line + " +exec " + detailPreset(plan.presets.front()).configFile;
}

bool gameProgramExists(const GameProfile& profile, const GameInstall& install) {
    if (install.gamePath.empty()) return false;
    if (!install.engine) return existsExact(install.gamePath, profile.gameExe);
    std::error_code ec;
    // The engine's program is checked by its full path as a regular file; a filesystem error reads
    // as missing.
    return std::filesystem::is_regular_file(install.layout.program, ec);
}

} // namespace dv
