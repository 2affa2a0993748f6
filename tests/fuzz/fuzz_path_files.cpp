// The game's path file and the spreadsheet program's path file.
#include "FuzzSupport.h"
#include "install/Discovery.h"
#include "results/ExcelPath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = dvfuzz::textOf(data, size);
    const std::string path = dvfuzz::writeScratch("Q3_path.ini", text);
    // Any folder read from the path file must be non-empty and end with '/'.
    if (auto folder = dv::readPathFile(path)) {
        if (folder->empty() || folder->back() != '/') __builtin_trap();
    }
    // The same bytes go in as the spreadsheet path file, which is read by folder; its result is
    // ignored.
    dvfuzz::writeScratch("e_path.ini", text);
    (void)dv::storedSpreadsheetPath(dvfuzz::scratchFolder());
    return 0;
}
