// Shared by the fuzz targets: the input as text, and a scratch file for the
// readers that take a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace dvfuzz {

inline std::string textOf(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of this process's own, with a trailing separator.
inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string f = std::string(tmp && *tmp ? tmp : "/tmp") + "/druvalo-fuzz-" + std::to_string(getpid()) + "/";
        std::string cmd = "mkdir -p '" + f + "'";
        if (std::system(cmd.c_str()) != 0) std::abort();
        return f;
    }();
    return folder;
}

inline std::string writeScratch(const std::string& name, const std::string& bytes) {
    std::string path = scratchFolder() + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

} // namespace dvfuzz
