// A temporary folder removed at the end of a test, with helpers to lay out files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/Paths.h"
#include "platform/Utf8.h"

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
    std::string folder() const { return pathText(path_) + kSep; }
    // A path inside the folder, as the program writes it: `rel` is written
    // with "/" between its parts and comes back with the system's separator.
    std::string operator/(const std::string& rel) const {
        std::string native = rel;
        std::replace(native.begin(), native.end(), '/', kSep);
        return folder() + native;
    }
    const std::filesystem::path& path() const { return path_; }

    // Writes a file (creating its folders) and returns its full path.
    std::string write(const std::string& rel, const std::string& content = "") const {
        std::string full = *this / rel;
        std::filesystem::path p = fsPath(full);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
        return full;
    }
    std::string read(const std::string& rel) const {
        std::ifstream in(fsPath(*this / rel), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& rel) const { return std::filesystem::exists(fsPath(*this / rel)); }
    void mkdir(const std::string& rel) const { std::filesystem::create_directories(fsPath(*this / rel)); }

private:
    std::filesystem::path path_;
};

} // namespace dv::test
