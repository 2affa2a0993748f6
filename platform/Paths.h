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

// The folder of a full file path: the text before its last separator.
// Windows-shaped paths ("C:\x.exe") keep the drive root "C:\" when no
// separator stands at position 5 or later; off Windows "/x" gives "/".
// Returns false when the path has no folder part (an empty name included).
bool folderOf(const std::string& fullPath, std::string& folder);

// `folder` with a trailing separator added when it lacks one.
std::string withTrailingSep(const std::string& folder);

// True for a bare file name: not empty, no folder part (no "/", "\\" or
// drive colon), and not "." or "..".
bool isPlainFileName(const std::string& name);

// The last component of a path.
std::string fileNameOf(const std::string& path);

} // namespace dv
