// The raw-data CSV files the comparison reads, with a round trip: what reads
// writes back to text that reads the same.
#include "FuzzSupport.h"
#include "results/Comparison.h"
#include "results/RawDataCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dv::TimedBenchmark bench;
    std::string error;
    if (!dv::readRawDataCsv(dvfuzz::textOf(data, size), bench, error)) return 0;
    const std::string written = dv::rawDataCsv(bench);
    dv::TimedBenchmark again;
    if (!dv::readRawDataCsv(written, again, error)) __builtin_trap();
    if (dv::rawDataCsv(again) != written) __builtin_trap();
    (void)dv::compareBenchmarks(bench, again);
    return 0;
}
