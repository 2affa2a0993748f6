// Console dumps as the game writes them: any bytes, any line ends.
#include "FuzzSupport.h"
#include "results/ConsoleDump.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dv::ConsoleDump d = dv::parseConsoleDump(dvfuzz::textOf(data, size));
    if (!d.hasMode && (!d.width.empty() || !d.height.empty())) __builtin_trap();
    // The same bytes read from a file give the same dump.
    dvfuzz::writeScratch("dvl_3.lo", dvfuzz::textOf(data, size));
    dv::ConsoleDump fromFile;
    if (!dv::readConsoleDump(dvfuzz::scratchFolder(), "dvl_3.lo", false, fromFile)) __builtin_trap();
    if (fromFile.results.size() != d.results.size() || fromFile.width != d.width) __builtin_trap();
    return 0;
}
