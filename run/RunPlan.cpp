#include "run/RunPlan.h"

namespace dv {

std::string demoEntryToRun(const SettingsModel& s) {
    if (s.demos.empty()) return {};
    std::string selected = s.demo();
    if (s.demoIndex < 0 || s.demoIndex >= static_cast<int>(s.demos.size())) return s.demos.front();
    return selected;
}

std::string demoNameOf(const std::string& entry) { return entry.substr(0, entry.find('.')); }

RunPlan makeRunPlan(const SettingsModel& s, const GameProfile& profile) {
    RunPlan p;
    for (const auto& r : resolutions())
        if (s.on(r.control)) p.modes.push_back(r.mode);
    for (const auto& d : detailPresets())
        if (s.on(d.checkBox)) p.presets.push_back(d.id);
    p.runs = s.on("run1") ? 1 : s.on("run2") ? 2 : 3;
    p.perRunDumps = !s.on("ThreeDump");
    p.loop = s.on("dloop");
    p.txtDumps = s.on("opt_txtdumps");
    if (p.txtDumps && s.on("opt_wide") && !parseExtraSizes(s.text("opt_widelist"), p.extraSizes, p.extraSizesProblem))
        p.extraSizes.clear();
    p.demo = demoNameOf(demoEntryToRun(s));
    p.prologue = profile.masterPrologue;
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

} // namespace dv
