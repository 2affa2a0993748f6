// Reads scenario scripts: one command a line, blank-separated words, double
// quotes with escapes, ${NAME} replaced from the environment.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace dv {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits one line into words. Throws ScriptError on an unterminated quote or
// an unset variable. An empty result means a blank or comment line.
std::vector<std::string> splitScriptLine(const std::string& line);

} // namespace dv
