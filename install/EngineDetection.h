// Recognises the current engines of this game family in the game folder.
#pragma once

#include <string>

namespace dv {

// True when the folder holds an executable of the ioquake3 family: a file
// whose name begins with "ioquake3", "openarena" or "iowolf", in any case.
// Those engines save console dumps only under names ending in ".txt".
bool hasTxtDumpEngine(const std::string& gameFolder);

} // namespace dv
