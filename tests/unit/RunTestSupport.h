// Helpers shared by the RUN unit tests: reading files back and the expected
// files kept under tests/data/run.
#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace dv::runtest {

inline std::string contentOf(const std::string& path) {
    std::string s;
    readFile(path, s);
    return s;
}

// An expected file of tests/data/run, stored with LF line ends, as the CR LF
// bytes the program writes.
inline std::string expectedCrlf(const std::string& relative) {
    std::string lf = contentOf(std::string(DRUVALO_TEST_DATA) + "/run/" + relative), out;
    for (char c : lf) {
        if (c == '\n') out += "\r\n";
        else out += c;
    }
    return out;
}

} // namespace dv::runtest
