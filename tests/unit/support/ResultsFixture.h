// Texts for the results tests: CR LF files and console dumps.
#pragma once

#include <string>
#include <vector>

namespace dvtest {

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
