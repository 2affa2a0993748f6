// Helpers shared by the RUN unit tests: a scratch folder, reading files back
// and the expected files kept under tests/data/run.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace dv::runtest {

// A fresh empty folder, removed when the object goes.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        static int n = 0;
        path = std::filesystem::temp_directory_path() /
               ("druvalo-run-test-" + std::to_string(std::random_device{}() % 1000000) + "-" + std::to_string(++n));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // The folder with a trailing separator, as the program's paths are.
    std::string folder() const { return withTrailingSep(path.string()); }
};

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
