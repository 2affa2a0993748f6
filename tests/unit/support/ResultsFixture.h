// A throw-away data folder for the results tests: files written byte for
// byte, removed with the fixture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Paths.h"

namespace dvtest {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("druvalo-results-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing separator, as the program's paths are.
    std::string folder() const { return path_.string() + dv::kSep; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

private:
    std::filesystem::path path_;
};

inline std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// A console dump as the classic engines write it: bare line feeds.
inline std::string classicDump(const std::string& width, const std::string& height,
                               const std::vector<std::string>& fps) {
    std::string s = "----- R_Init -----\nGL_VENDOR: Test\nMODE: 3, " + width + " x " + height +
                    " fullscreen\nGL_RENDERER: Test\n";
    for (const auto& f : fps) s += "1260 frames, 33.2 seconds: " + f + " fps\n";
    return s + "]condump dvl\n";
}

} // namespace dvtest
