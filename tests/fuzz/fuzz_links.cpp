// The About tab's links file, and what its addresses resolve to.
#include "FuzzSupport.h"
#include "help/LinksFile.h"

// Checks only that parsing arbitrary bytes, then looking up the name and address of each listed
// control for both editions and resolving each address against "/program/", finishes without
// crashing; every result is discarded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dv::LinksFile links = dv::LinksFile::parse(dvfuzz::textOf(data, size));
    for (const char* edition : {"quake3", "rtcw"}) {
        for (const char* control : {"Label8", "Label11", "Label12", "Label13", "Label23", "Label29", "Picture1",
                                    "Picture2"}) {
            (void)links.name(edition, control);
            (void)dv::resolveLinkAddress(links.address(edition, control), "/program/");
        }
    }
    return 0;
}
