// A temporary folder removed at the end of a test, with helpers to lay out files.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/Paths.h"

namespace dv::test {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("druvalo-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder with a trailing separator, as the program's paths are.
    std::string folder() const { return path_.string() + kSep; }
    std::string operator/(const std::string& rel) const { return folder() + rel; }
    const std::filesystem::path& path() const { return path_; }

    // Writes a file (creating its folders) and returns its full path.
    std::string write(const std::string& rel, const std::string& content = "") const {
        std::filesystem::path p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    std::string read(const std::string& rel) const {
        std::ifstream in(path_ / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& rel) const { return std::filesystem::exists(path_ / rel); }
    void mkdir(const std::string& rel) const { std::filesystem::create_directories(path_ / rel); }

private:
    std::filesystem::path path_;
};

} // namespace dv::test
