#include "install/DemoVersion.h"

#include <algorithm>

#include "install/PakFile.h"
#include "platform/FileSystem.h"

namespace dv {

std::optional<DemoVersion> detectVersion(const GameProfile& profile, const std::string& dataPath) {
    if (profile.demoVersions.empty()) return DemoVersion{"n/a", "n/a"};
    // Listed once for every row's pattern.
    const FolderIndex folder(dataPath);
    for (const auto& row : profile.demoVersions) {
        auto names = folder.list(row.pattern);
        std::string first = names.empty() ? std::string() : names.front();
        if (first == row.fileName) return DemoVersion{row.versionText, row.demoPattern};
    }
    return std::nullopt;
}

std::vector<std::string> demoEntries(const GameProfile& profile, const GameInstall& install, bool allFiles) {
    std::vector<std::string> entries = profile.builtInDemos(install.demoPattern);
    bool matchPattern = !allFiles && profile.demoListing == DemoListing::MatchPattern;
    // An empty pattern lists every file.
    const std::string pattern = matchPattern ? install.demoPattern : std::string();
    for (const auto& n : listFiles(install.demosPath + pattern)) entries.push_back(n);
    if (!install.engine) return entries;
    // A current engine also plays the demos of its install folder and those
    // stored in the pak files of both folders; each name is listed once.
    auto add = [&entries](const std::vector<std::string>& names) {
        for (const auto& n : names)
            if (std::find(entries.begin(), entries.end(), n) == entries.end()) entries.push_back(n);
    };
    if (install.installDemosPath != install.demosPath) add(listFiles(install.installDemosPath + pattern));
    std::vector<std::string> inPaks = pakDemos(install.installDataPath, pattern);
    if (install.installDataPath != install.dataPath) {
        for (const auto& n : pakDemos(install.dataPath, pattern)) inPaks.push_back(n);
        std::sort(inPaks.begin(), inPaks.end());
    }
    add(inPaks);
    return entries;
}

} // namespace dv
