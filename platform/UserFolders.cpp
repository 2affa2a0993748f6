/*
 * Finds the user's home and documents folders, each ending in a separator, or empty when not
 * known. On Windows these are APPDATA and the shell's personal folder; elsewhere both are HOME.
 */
#include "platform/UserFolders.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>

#include "platform/Utf8.h"
#endif

#include "platform/Paths.h"

namespace dv {

namespace {

std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset or empty variable gives an empty text, not a lone separator.
    if (!value || !*value) return {};
    return withTrailingSep(value);
}

} // namespace

UserFolders userFolders() {
    UserFolders f;
#ifdef _WIN32
    f.home = fromEnvironment("APPDATA");
    wchar_t path[MAX_PATH];
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, path)))
        f.documents = withTrailingSep(utf8Text(path));
#else
    f.home = fromEnvironment("HOME");
    f.documents = f.home;
#endif
    return f;
}

} // namespace dv
