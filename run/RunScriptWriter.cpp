/*
 * Writes the scripts that drive the benchmark inside the engine: the dump list, one continuation
 * script per preset and the master script. Each preset's continuation turns on timedemo, defines a
 * condump variable per step (and per run), sets "continue" to the next preset's config or "quit",
 * and then execs the master script. The master script chains "bench" variables. Each step sets the
 * screen size, restarts video, plays the demo once before the counted runs, plays the timed runs
 * with their dumps, and moves on to the next step, back to the first when looping, or to
 * "continue".
 */
#include "run/RunScriptWriter.h"

#include "platform/FileSystem.h"
#include "run/GeneratedFiles.h"

namespace dv {

namespace {

constexpr const char* kMasterScript = "dvl_master.cfg";

const char kRunLetters[] = {'a', 'b', 'c'};

// run must be 1 to 3, as RunPlan.runs is, giving 'a' to 'c'.
std::string letter(int run) { return std::string(1, kRunLetters[run - 1]); }

// The dump names one preset produces, in list order.
std::vector<std::string> dumpNames(const RunPlan& plan, const DetailPreset& preset) {
    std::vector<std::string> names;
    for (const ResolutionStep& step : resolutionSteps(plan)) {
        // Key "3" with extension ".lo" and three per-run dumps gives dvl_3_1.lo, dvl_3_2.lo and
        // dvl_3_3.lo; grouped, it gives only dvl_3.lo.
        std::string base = "dvl_" + step.key;
        if (plan.perRunDumps)
            for (int j = 1; j <= plan.runs; ++j) names.push_back(base + "_" + std::to_string(j) + preset.dumpExtension);
        else
            names.push_back(base + preset.dumpExtension);
    }
    return names;
}

void addBlock(const RunPlan& plan, const std::vector<ResolutionStep>& steps, std::size_t index,
              std::vector<std::string>& out) {
    const std::string& m = steps[index].key;
    const std::string& d = plan.demo;
    const int n = plan.runs;
    const bool last = index + 1 == steps.size();
    // The last step chains back to the first when looping, otherwise to "continue", which the
    // preset's continuation script has set.
    std::string next = last ? (plan.loop ? "bench" + steps.front().key : "continue") : "bench" + steps[index + 1].key;

    // bench<key> sets the screen size, restarts video and waits before chaining to bench<key>a1,
    // the first play of the demo.
    out.push_back("Set bench" + m + " \"" + steps[index].modeCommand + ";wait;vid_restart; clear; wait; wait; wait; wait; vstr bench" +
                  m + "a1\"");
    // When the demo ends, nextdemo runs a2, which clears the console and starts run "a".
    out.push_back("Set bench" + m + "a1 \"wait; wait; demo " + d + "; clear; set nextdemo vstr bench" + m + "a2\"");
    out.push_back("Set bench" + m + "a2 \"wait; wait; clear; wait; vstr bench" + m + "a\"");
    for (int j = 1; j <= n; ++j) {
        // Each run hands over to the next letter and the last one to done<key>; with two runs at
        // key 3 the chain is bench3a, bench3b, done3.
        std::string after = j < n ? "bench" + m + letter(j + 1) : "done" + m;
        std::string head = "Set bench" + m + letter(j) + " \"";
        // Grouped dumps are saved once, in done<key>, after the last run; per-run dumps save run
        // j-1 as run j starts, leaving the last run's dump for done<key>.
        if (!plan.perRunDumps)
            out.push_back(head + "wait; wait; demo " + d + "; set nextdemo vstr " + after + "\"");
        else if (j == 1)
            out.push_back(head + "demo " + d + "; set nextdemo vstr " + after + "\"");
        else
            out.push_back(head + "demo " + d + "; vstr dump" + m + "_" + std::to_string(j - 1) +
                          "; Clear; set nextdemo vstr " + after + "\"");
    }
    if (plan.perRunDumps)
        out.push_back("Set done" + m + " \"vstr dump" + m + "_" + std::to_string(n) + "; Clear; vstr " + next + "\"");
    else
        out.push_back("Set done" + m + " \"vstr dump" + m + "; vstr " + next + "\"");
}

} // namespace

std::vector<std::string> dumpListLines(const RunPlan& plan) {
    std::vector<std::string> lines;
    for (auto id : plan.presets)
        for (const auto& name : dumpNames(plan, detailPreset(id))) lines.push_back(name);
    return lines;
}

std::vector<std::string> continuationLines(const RunPlan& plan, DetailPresetId id) {
    const DetailPreset& preset = detailPreset(id);
    // Engines that save dumps only as .txt get the name with ".txt" added;
    // the dump list keeps the plain names.
    const std::string txt = plan.txtDumps ? ".txt" : "";
    std::vector<std::string> lines;
    lines.push_back("timedemo 1");
    for (const ResolutionStep& step : resolutionSteps(plan)) {
        const std::string& ms = step.key;
        if (plan.perRunDumps) {
            for (int j = 1; j <= plan.runs; ++j) {
                std::string js = std::to_string(j);
                lines.push_back("set dump" + ms + "_" + js + " \"condump dvl_" + ms + "_" + js + preset.dumpExtension +
                                txt + "\"");
            }
        } else {
            // With .txt dumps, key 3 and ".lo", this line is set dump3 "condump dvl_3.lo.txt".
            lines.push_back("set dump" + ms + " \"condump dvl_" + ms + preset.dumpExtension + txt + "\"");
        }
    }
    std::string cont = "quit";
    // Presets are held in id order, so the first one with a larger id is the next checked preset;
    // when there is none, "quit" stays.
    for (auto other : plan.presets)
        if (static_cast<int>(other) > static_cast<int>(id)) {
            cont = "exec " + detailPreset(other).configFile;
            break;
        }
    lines.push_back("set continue \"" + cont + "\"");
    // The master script is exec'd last, so every dump variable and "continue" exist before its
    // chain runs.
    lines.push_back(std::string("exec ") + kMasterScript);
    return lines;
}

std::vector<std::string> masterScriptLines(const RunPlan& plan) {
    // The prologue comes first, and a blank line follows it and each step's block.
    std::vector<std::string> lines = plan.prologue;
    lines.push_back("");
    const std::vector<ResolutionStep> steps = resolutionSteps(plan);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        addBlock(plan, steps, i, lines);
        lines.push_back("");
    }
    // An empty step list leaves the script without a starting command.
    if (!steps.empty()) lines.push_back("vstr bench" + steps.front().key);
    return lines;
}

std::optional<FileFailure> writeRunScript(const RunPlan& plan, const std::string& dataPath) {
    // Files are written in this order: dump list, continuations, master. The first failure is
    // returned and stops the rest, leaving any files already written in place.
    if (auto failure = writeTextFile(dataPath, kDumpListName, dumpListLines(plan))) return failure;
    for (auto id : plan.presets)
        if (auto failure = writeTextFile(dataPath, detailPreset(id).continuation, continuationLines(plan, id)))
            return failure;
    return writeTextFile(dataPath, kMasterScript, masterScriptLines(plan));
}

} // namespace dv
