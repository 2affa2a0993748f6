// The frame-time logs the engine writes, and the figures worked out from
// them: what reads keeps its frames in play order and gives figures of
// exactly those frames.
#include "FuzzSupport.h"
#include "results/FrameStats.h"
#include "results/FrameTimeLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    auto log = dv::parseFrameTimeLog(dvfuzz::textOf(data, size), why);
    if (!log) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    for (std::size_t i = 1; i < log->frames.size(); ++i)
        if (log->frames[i].index <= log->frames[i - 1].index) __builtin_trap();
    dv::FrameStats s = dv::frameStats(dv::frameTimesOf(*log));
    if (s.count != log->frames.size()) __builtin_trap();
    if (s.count > 0 && (s.medianMs.empty() || s.p999 < s.p99 || s.p99 < s.p95 || s.stutterFrames > s.count))
        __builtin_trap();
    return 0;
}
