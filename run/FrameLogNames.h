// The frame-time logs a benchmark asks current engines for. With the .txt
// dump option on, every timed run sets the engine's cvar "cl_timedemoLog" to
// a name of its own before its demo starts; the engine then writes every
// frame's duration into that file of its data folder when the demo ends.
// The name is the run's own dump name (per-run dumps name the run, grouped
// dumps get its number) followed by "_ft.txt": "dvl_3_1.lo_ft.txt".
#pragma once

#include <string>

namespace dv {

inline constexpr const char* kFrameLogCvar = "cl_timedemoLog";

// The log of run `run` (from 1) of the resolution step `stepKey` (a video
// mode, "3", or a custom size, "480x270", as the dump names have it) for the
// preset whose dumps end in `dumpExtension` (".lo").
std::string frameLogName(const std::string& stepKey, int run, const std::string& dumpExtension);

// The same name from a dump-list entry: a per-run entry ("dvl_3_1.lo")
// already names its run; a grouped entry ("dvl_3.lo") holds every run of its
// mode and gets `run` put in before its extension.
std::string frameLogNameForEntry(const std::string& listEntry, bool grouped, int run);

} // namespace dv
