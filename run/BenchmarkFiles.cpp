/*
 * Writes a plan's preset configs in order, Custom from the custom settings and the others from
 * their preset, then the run script.
 */
#include "run/BenchmarkFiles.h"

#include "run/CustomConfigWriter.h"
#include "run/PresetConfigWriter.h"
#include "run/RunScriptWriter.h"

namespace dv {

std::optional<FileFailure> writeBenchmarkFiles(const RunPlan& plan, const SettingsModel& settings,
                                               const std::string& dataPath) {
    for (auto id : plan.presets) {
        auto failure = id == DetailPresetId::Custom ? writeCustomConfig(settings, dataPath)
                                                    : writePresetConfig(id, settings, dataPath);
        // No later config and no run script is written after a failure.
        if (failure) return failure;
    }
    return writeRunScript(plan, dataPath);
}

} // namespace dv
