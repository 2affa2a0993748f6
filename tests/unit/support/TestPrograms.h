// Programs built beside the unit tests: the game stand-in (gamesim, in the
// build folder) and the program-start tests' child (in the tests' folder).
#pragma once

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/Utf8.h"

namespace dv::test {

// The file name of a program on this system ("gamesim.exe" on Windows).
inline std::string programName(const std::string& name) {
#ifdef _WIN32
    return name + ".exe";
#else
    return name;
#endif
}

// The running test program's own file.
inline std::filesystem::path testProgram() {
#ifdef _WIN32
    std::wstring buffer(32768, L'\0');
    DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    return std::filesystem::path(buffer.substr(0, n));
#else
    std::error_code ec;
    return std::filesystem::canonical("/proc/self/exe", ec);
#endif
}

inline std::filesystem::path gamesimProgram() {
    return testProgram().parent_path().parent_path() / programName("gamesim");
}

inline std::filesystem::path childProgram() { return testProgram().parent_path() / programName("druvalo_test_child"); }

} // namespace dv::test
