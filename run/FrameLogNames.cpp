/*
 * Turns a run's dump name into its frame-time log name by adding "_ft.txt", built either from
 * step, run and extension or from a dump-list entry.
 */
#include "run/FrameLogNames.h"

namespace dv {

namespace {

constexpr const char* kLogTail = "_ft.txt";

} // namespace

std::string frameLogName(const std::string& stepKey, int run, const std::string& dumpExtension) {
    return "dvl_" + stepKey + "_" + std::to_string(run) + dumpExtension + kLogTail;
}

std::string frameLogNameForEntry(const std::string& listEntry, bool grouped, int run) {
    if (!grouped) return listEntry + kLogTail;
    // Entry "dvl_3.lo" with run 2 is cut at its first dot, giving "dvl_3_2.lo_ft.txt"; an entry
    // with no dot gets the run at its end.
    std::size_t dot = listEntry.find('.');
    if (dot == std::string::npos) dot = listEntry.size();
    return listEntry.substr(0, dot) + "_" + std::to_string(run) + listEntry.substr(dot) + kLogTail;
}

} // namespace dv
