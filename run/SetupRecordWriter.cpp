/*
 * Builds the setup record's text and writes it into the data folder. resultFileName and
 * startTimeText turn a DateTime into the result file's name and the start time line, and
 * setupRecordLines puts them after the plan's dump mode, demo, presets, resolutions and run count.
 * writeSetupRecord then writes those lines unchanged.
 */
#include "run/SetupRecordWriter.h"

#include <cstdio>

#include "platform/FileSystem.h"
#include "run/GeneratedFiles.h"
#include "settings/SettingsModel.h"

namespace dv {

namespace {

// Pads to at least two digits, so 7 gives "07".
std::string two(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

} // namespace

std::string resultFileName(const DateTime& t) {
    return "dvl_" + two(t.month) + two(t.day) + two(t.year % 100) + "_" + two(t.hour) + two(t.minute) +
           two(t.second) + ".txt";
}

std::string timeAmPm(const DateTime& t) {
    // Hour 0 maps to 12 AM, 12 to 12 PM and 13 to 01 PM.
    int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return two(h12) + ":" + two(t.minute) + ":" + two(t.second) + (t.hour < 12 ? " AM" : " PM");
}

std::string startTimeText(const std::string& longDate, const DateTime& t) { return longDate + "  " + timeAmPm(t); }

std::vector<std::string> setupRecordLines(const RunPlan& plan, const std::string& resultFile,
                                          const std::string& startTime, const std::string& comment) {
    std::vector<std::string> lines;
    // The first line marks the dump mode: "con1" with perRunDumps, "con3" without.
    lines.push_back(plan.perRunDumps ? "con1" : "con3");
    lines.push_back(plan.demo);
    // Each list is preceded by its count, so two presets give "2" and then two name lines.
    lines.push_back(std::to_string(plan.presets.size()));
    for (auto id : plan.presets) lines.push_back(detailPreset(id).setupName);
    // Computed once so the count and the names below come from the same steps.
    const std::vector<ResolutionStep> steps = resolutionSteps(plan);
    lines.push_back(std::to_string(steps.size()));
    for (const ResolutionStep& step : steps) lines.push_back(step.reportName);
    lines.push_back(std::to_string(plan.runs));
    lines.push_back(resultFile);
    lines.push_back(startTime);
    // The comment is the record's last line and the report shows one line of
    // it: pasted line breaks become blanks, so none of it is cut.
    std::string oneLine = comment;
    for (char& c : oneLine)
        if (c == '\r' || c == '\n') c = ' ';
    lines.push_back(oneLine);
    return lines;
}

std::optional<FileFailure> writeSetupRecord(const std::vector<std::string>& lines, const std::string& dataPath) {
    return writeTextFile(dataPath, kSetupRecordName, lines);
}

} // namespace dv
