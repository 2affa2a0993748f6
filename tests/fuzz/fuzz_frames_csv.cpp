// The frames files the frame-time view reads: every frame read belongs to one
// run and every run to one row, with figures over exactly its frames.
#include "FuzzSupport.h"
#include "results/FramesCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dv::FramesFile file;
    std::string error;
    if (!dv::readFramesCsv(dvfuzz::textOf(data, size), file, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    std::size_t inRows = 0, frames = 0;
    for (const auto& row : file.rows) {
        std::size_t count = 0;
        for (std::size_t i : row.runs) {
            if (i >= file.runs.size()) __builtin_trap();
            count += file.runs[i].frames.size();
        }
        if (row.stats.count != count) __builtin_trap();
        inRows += row.runs.size();
    }
    for (const auto& run : file.runs) {
        if (run.stats.count != run.frames.size() || run.frames.empty()) __builtin_trap();
        frames += run.frames.size();
    }
    if (inRows != file.runs.size()) __builtin_trap();
    (void)frames;
    return 0;
}
