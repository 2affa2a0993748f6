// Texts inside the program are UTF-8. These convert them where they meet the
// operating system: paths for the standard library and, on Windows, UTF-16
// for the wide-character API. Off Windows the bytes pass through unchanged.
#pragma once

#include <filesystem>
#include <string>

namespace dv {

// A path for the standard library from a UTF-8 text. On Windows a text that is
// not valid UTF-8 is read in the system's ANSI code page instead (as older
// files may hold), so it still names the file it named.
std::filesystem::path fsPath(const std::string& text);

// The UTF-8 text of a path (a listed name, a folder).
std::string pathText(const std::filesystem::path& path);

#ifdef _WIN32
// UTF-16 for the wide-character API, with the same fallback as fsPath.
std::wstring wideText(const std::string& text);
// UTF-8 from the wide-character API.
std::string utf8Text(const std::wstring& wide);
#endif

} // namespace dv
