/*
 * Finds the running program's folder and loads one function from a shared library. A Windows
 * branch and a POSIX branch are chosen at compile time. runningProgramFolder asks the system for
 * the program's path in a buffer that doubles until the path fits. It then cuts the path to its
 * folder and adds a trailing separator. loadModuleFunction opens the library and looks up one
 * symbol. When the symbol is found, the library stays loaded; when it is missing, the library is
 * closed and the reason goes to `error`.
 */
#include "platform/Module.h"

#include "platform/Paths.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/Utf8.h"
#else
#include <dlfcn.h>
#include <unistd.h>

#include <vector>
#endif

namespace dv {

namespace {

std::string folderOfFile(const std::string& path) {
    std::string folder;
    // A path with no separator gives an empty text, which withTrailingSep then turns into a lone
    // separator.
    return folderOf(path, folder) ? folder : std::string();
}

} // namespace

#ifdef _WIN32

std::string runningProgramFolder() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        // A count equal to the buffer size means the name was cut short, so the buffer doubles:
        // 260, 520, 1040 characters.
        if (n < buffer.size()) {
            buffer.resize(n);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    return withTrailingSep(folderOfFile(utf8Text(buffer)));
}

std::string moduleFileName(const std::string& name) { return name + ".dll"; }

void* loadModuleFunction(const std::string& path, const char* function, std::string& error) {
    HMODULE module = LoadLibraryW(wideText(path).c_str());
    if (!module) {
        error = path + ": error " + std::to_string(GetLastError());
        return nullptr;
    }
    void* found = reinterpret_cast<void*>(GetProcAddress(module, function));
    if (!found) {
        error = path + " has no " + function;
        FreeLibrary(module);
    }
    return found;
}

#else

std::string runningProgramFolder() {
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        // readlink adds no NUL and fills the whole buffer when the target may be longer, so only a
        // count below the size is a whole path.
        if (static_cast<std::size_t>(n) < buffer.size())
            return withTrailingSep(folderOfFile(std::string(buffer.data(), static_cast<std::size_t>(n))));
        buffer.resize(buffer.size() * 2);
    }
}

std::string moduleFileName(const std::string& name) { return name + ".so"; }

void* loadModuleFunction(const std::string& path, const char* function, std::string& error) {
    // RTLD_NOW binds every symbol at load, so a library the module needs but cannot find fails
    // here instead of at a later call.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        error = why ? why : path;
        return nullptr;
    }
    void* found = dlsym(module, function);
    if (!found) {
        error = path + " has no " + function;
        dlclose(module);
    }
    return found;
}

#endif

} // namespace dv
