// The one shape of a failure the logic reports: which file (or folder) and a
// short reason for the user. Functions that can fail return it in a
// std::optional (empty: done) or inside an outcome of their own; the commands
// turn it into the words the user sees.
#pragma once

#include <string>

namespace dv {

struct FileFailure {
    std::string name;    // the file name, without its folder (or the folder itself)
    std::string reason;  // a short reason for the user
};

} // namespace dv
