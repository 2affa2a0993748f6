// The setup record and the dump list read together, as Generate Results and
// the export do: the part before the first zero byte is the record, the rest
// the list.
#include "FuzzSupport.h"
#include "platform/FileSystem.h"
#include "results/BenchmarkResults.h"
#include "results/DumpTable.h"
#include "results/ResultsReport.h"
#include "results/SetupRecord.h"
#include "profile/GameProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = dvfuzz::textOf(data, size);
    std::size_t cut = text.find('\0');
    std::string record = text.substr(0, cut);
    std::string list = cut == std::string::npos ? std::string() : text.substr(cut + 1);

    dv::SetupRecord setup;
    std::string error;
    const std::string path = dvfuzz::writeScratch("dvl_setup.ini", record);
    bool ok = dv::readSetupRecord(path, setup, error);
    if (!ok && error.empty()) __builtin_trap();
    if (!ok) return 0;
    if (!setup.grouped && (setup.runs < 1 || setup.runs > 3)) return 0;
    dv::DumpTable table = dv::dumpTableOf(dv::splitLines(list), setup.grouped, setup.runs);
    dv::BenchmarkResults results = dv::collectResults(setup, table);
    (void)dv::renderResultsReport(dv::quake3Profile(), setup.resultFile, results);
    return 0;
}
