// Averaging frame-rate texts as the report does: lines of the input are the
// values, the first byte the divisor.
#include "FuzzSupport.h"
#include "platform/FileSystem.h"
#include "results/DecimalMath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::vector<std::string> values = dv::splitLines(dvfuzz::textOf(data + 1, size - 1));
    std::string out;
    (void)dv::averageText(values, data[0] % 5, out);
    return 0;
}
