// Recognises the current engines of this game family: in the game folder, or
// installed by the distribution.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/UserFolders.h"
#include "profile/GameProfile.h"

namespace dv {

// True when the folder holds an executable of the ioquake3 family: a file
// whose name begins with "ioquake3", "openarena" or "iowolf", in any case.
// Those engines save console dumps only under names ending in ".txt".
bool hasTxtDumpEngine(const std::string& gameFolder);

// A current engine: it reads the game from its install folder and keeps the
// user's files (configuration, console dumps, scripts it runs) in a home
// folder of its own.
struct EngineLayout {
    std::string program;       // the launcher or engine binary to start, full path
    bool launcher = false;     // a distribution's launcher that sets the install folder itself
    std::string dataFolder;    // the data folder's name in both folders: "baseoa", "baseq3", "main"
    std::string baseGame;      // "+set com_basegame" value the engine needs; empty when its own default
    std::string homePath;      // the engine's home folder (fs_homepath), trailing separator
};

// The engine that runs the game folder `gamePath` (trailing separator), or
// nullopt for a folder of the edition's own executable (the described game)
// and for a folder where no engine is recognised:
// - an engine binary in the folder ("ioquake3*", "openarena*" for Quake III,
//   "iowolfmp*" for Return to Castle Wolfenstein) beside its data folder;
// - a distribution's install folder (`systemRoot` + "usr/lib/openarena/" or
//   "usr/lib/ioquake3/") started through its launcher in "usr/games/" when
//   there is one, else through the engine binary.
// `userHome` holds the user's folders under which the engine keeps its home
// folder (".openarena", ".q3a", ".iortcw" in the home folder; on Windows
// "OpenArena" and "Quake3" in the application data folder, "RTCW" in the
// documents folder); without them the engine folder is its own home.
std::optional<EngineLayout> engineLayout(const GameProfile& profile, const std::string& gamePath,
                                         const UserFolders& userHome, const std::string& systemRoot);

// The install folder (trailing separator) that the distribution's launcher
// `chosen` (a full file path, such as "/usr/games/openarena") starts; empty
// when `chosen` is no such launcher under `systemRoot`.
std::string launcherInstallFolder(const std::string& chosen, const std::string& systemRoot);

// The folders of the game installed by the distribution under `systemRoot`,
// in the order they are offered: the install folders (trailing separator)
// whose engine is recognised and whose data folder holds pak files.
std::vector<std::string> installedGameFolders(const GameProfile& profile, const UserFolders& userHome,
                                              const std::string& systemRoot);

} // namespace dv
