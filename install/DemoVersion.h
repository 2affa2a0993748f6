// The game's version as its pak files tell it, and the demos it can run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "install/GameInstall.h"
#include "profile/GameProfile.h"

namespace dv {

struct DemoVersion {
    std::string versionText;
    std::string demoPattern;  // the demo files this version runs, such as "*.dm_67"
};

// The version of the game whose data folder is `dataPath`: the first row of
// the profile's table whose pattern lists its file name first. An edition
// without such a table gives "n/a" for both; none recognised gives nullopt.
std::optional<DemoVersion> detectVersion(const GameProfile& profile, const std::string& dataPath);

// The entries of the demo list: the edition's built-in demos for the detected
// pattern, then the files of the demos folder (those matching the pattern, or
// every file when the edition lists them all or `allFiles` asks for it). For
// a current engine then the files of its install folder's demos folder and the
// demos stored in the pak files of both data folders, each name once.
std::vector<std::string> demoEntries(const GameProfile& profile, const GameInstall& install, bool allFiles);

} // namespace dv
