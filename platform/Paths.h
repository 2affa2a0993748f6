// Path text rules shared by every part: folders keep their trailing separator,
// file names are appended to them.
#pragma once

#include <string>

namespace dv {

#ifdef _WIN32
inline constexpr char kSep = '\\';
#else
inline constexpr char kSep = '/';
#endif

// The folder of a full file path: the text before its last separator ("/",
// and on Windows "\" as well). A root keeps its separator: "/x" gives "/";
// on Windows "C:\x.exe" gives "C:\" and "\x.exe" gives "\". Returns false
// when the path has no separator (a bare name, an empty text).
bool folderOf(const std::string& fullPath, std::string& folder);

// `folder` with a trailing separator added when it lacks one.
std::string withTrailingSep(const std::string& folder);

// True for a bare file name: not empty, no folder part (no "/", "\\" or
// drive colon), and not "." or "..".
bool isPlainFileName(const std::string& name);

// The last component of a path.
std::string fileNameOf(const std::string& path);

} // namespace dv
