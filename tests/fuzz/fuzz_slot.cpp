// A save slot file: read as the Load button does, then decoded.
#include "FuzzSupport.h"
#include "settings/SaveSlotFormat.h"
#include "settings/SlotFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = dvfuzz::writeScratch("save4.sav", dvfuzz::textOf(data, size));
    std::vector<std::string> lines;
    if (dv::readSlotFile(path, lines) != dv::SlotFileState::Ok) return 0;
    if (lines.size() < dv::kSlotMinLines || lines.size() > dv::kSlotLineCount) __builtin_trap();
    (void)dv::decodeSlot(lines);
    return 0;
}
