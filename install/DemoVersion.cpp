#include "install/DemoVersion.h"

#include "platform/FileSystem.h"

namespace dv {

std::optional<DemoVersion> detectVersion(const GameProfile& profile, const std::string& dataPath) {
    if (profile.demoVersions.empty()) return DemoVersion{"n/a", "n/a"};
    for (const auto& row : profile.demoVersions) {
        auto names = listFiles(dataPath + row.pattern);
        std::string first = names.empty() ? std::string() : names.front();
        if (first == row.fileName) return DemoVersion{row.versionText, row.demoPattern};
    }
    return std::nullopt;
}

std::vector<std::string> demoEntries(const GameProfile& profile, const GameInstall& install, bool allFiles) {
    std::vector<std::string> entries = profile.builtInDemos(install.demoPattern);
    bool matchPattern = !allFiles && profile.demoListing == DemoListing::MatchPattern;
    // An empty pattern lists every file.
    for (const auto& n : listFiles(install.demosPath + (matchPattern ? install.demoPattern : std::string())))
        entries.push_back(n);
    return entries;
}

} // namespace dv
