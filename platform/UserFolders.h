// The user's own folders under which today's engines keep their home folders
// (their configs, scripts and console dumps).
#pragma once

#include <string>

namespace dv {

struct UserFolders {
    // Unix: $HOME. Windows: the application data folder (%APPDATA%), where
    // ioquake3 and OpenArena keep "Quake3" and "OpenArena".
    std::string home;
    // Windows: the documents folder, where iortcw keeps "RTCW". Unix: $HOME.
    std::string documents;
};

// This user's folders, each with a trailing separator; a folder that cannot
// be found is empty.
UserFolders userFolders();

} // namespace dv
