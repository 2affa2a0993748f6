#include "install/EngineDetection.h"

#include <cctype>

#include "platform/FileSystem.h"

namespace dv {

namespace {

bool startsWithNoCase(const std::string& name, const std::string& prefix) {
    if (name.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool hasTxtDumpEngine(const std::string& gameFolder) {
    for (const auto& name : listFiles(gameFolder))
        for (const char* prefix : {"ioquake3", "openarena", "iowolf"})
            if (startsWithNoCase(name, prefix)) return true;
    return false;
}

} // namespace dv
