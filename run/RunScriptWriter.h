// The run script: the dump list "dvl_condump_list.ini", one continuation
// script per preset ("dvl_cont_lo.cfg" ...) and the master script
// "dvl_master.cfg", which make the game play every resolution, preset and run
// and dump its console at fixed points. With .txt dumps (current engines) each
// timed run also asks for its frame-time log (run/FrameLogNames.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFailure.h"
#include "run/RunPlan.h"

namespace dv {

std::vector<std::string> dumpListLines(const RunPlan& plan);
std::vector<std::string> continuationLines(const RunPlan& plan, DetailPresetId preset);
std::vector<std::string> masterScriptLines(const RunPlan& plan);

// Writes the dump list, the continuation scripts of the plan's presets and the
// master script into `dataPath`, in that order, with CR LF line ends. Stops at
// the first file that cannot be written and names it in the failure.
std::optional<FileFailure> writeRunScript(const RunPlan& plan, const std::string& dataPath);

} // namespace dv
