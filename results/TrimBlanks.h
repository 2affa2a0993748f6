// Text read back from dumps and files may carry blanks around a value; the
// outputs show and compare it without them.
#pragma once

#include <string>

namespace dv {

// `s` without the blanks (spaces only) at its start and end.
inline std::string trimBlanks(const std::string& s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

} // namespace dv
