// A small program the program-start tests start in place of a game:
//   args FILE WORD...  writes each word it was given on a line of FILE (UTF-8)
//   tree FILE          starts "tick FILE" as a child of its own, then waits
//   tick FILE          adds a byte to FILE every 50 ms
// Waiting and ticking stop by themselves after a minute, so nothing is left
// running should a test fail to end them.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr auto kLifetime = std::chrono::seconds(60);

#ifdef _WIN32
std::wstring wide(const std::string& s) {
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::string utf8(const std::wstring& w) {
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::FILE* openFile(const std::string& path, const char* mode) { return _wfopen(wide(path).c_str(), wide(mode).c_str()); }

// The words as the program was given them (UTF-8), its own path first.
std::vector<std::string> arguments(int, char**) {
    int n = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(utf8(words[i]));
    LocalFree(words);
    wchar_t self[MAX_PATH * 4];
    DWORD len = GetModuleFileNameW(nullptr, self, MAX_PATH * 4);
    if (!out.empty()) out[0] = utf8(std::wstring(self, len));
    return out;
}

bool startChild(const std::string& self, const std::string& file) {
    std::wstring line = wide("\"" + self + "\" tick \"" + file + "\"");
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}
#else
std::FILE* openFile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

std::vector<std::string> arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

bool startChild(const std::string& self, const std::string& file) {
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        execl(self.c_str(), self.c_str(), "tick", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return true;
}
#endif

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words = arguments(argc, argv);
    if (words.size() < 3) return 2;
    const std::string& mode = words[1];
    const std::string& file = words[2];
    const auto until = std::chrono::steady_clock::now() + kLifetime;
    if (mode == "args") {
        std::FILE* out = openFile(file, "wb");
        if (!out) return 3;
        for (std::size_t i = 3; i < words.size(); ++i) std::fprintf(out, "%s\n", words[i].c_str());
        return std::fclose(out) == 0 ? 0 : 3;
    }
    if (mode == "tree") {
        if (!startChild(words[0], file)) return 4;
        while (std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return 0;
    }
    if (mode == "tick") {
        while (std::chrono::steady_clock::now() < until) {
            if (std::FILE* out = openFile(file, "ab")) {
                std::fputc('t', out);
                std::fclose(out);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
    }
    return 2;
}
