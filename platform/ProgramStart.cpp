#include "platform/ProgramStart.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Utf8.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace dv {

std::vector<std::string> splitCommandLine(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool inQuotes = false, have = false;
    for (char c : line) {
        if (c == '"') {
            inQuotes = !inQuotes;
            have = true;
        } else if (!inQuotes && (c == ' ' || c == '\t')) {
            if (have) words.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (have) words.push_back(cur);
    return words;
}

std::string resolveProgram(const std::string& program, const std::string& workingFolder) {
    if (program.find('/') != std::string::npos || program.find('\\') != std::string::npos) return program;
    // A name with wildcards names no file (the listing would match others).
    if (!workingFolder.empty() && program.find_first_of("*?") == std::string::npos) {
        auto names = listFiles(withTrailingSep(workingFolder) + program);
        if (!names.empty()) return withTrailingSep(workingFolder) + names.front();
    }
    return program;
}

#ifdef _WIN32

namespace {

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(fsPath(path), ec);
}

bool hasSeparator(const std::string& name) { return name.find_first_of("\\/") != std::string::npos; }

// A command line as Windows reads it: the program, and the rest of the line
// after it, kept as it is written (the program parses its own arguments).
struct ProgramLine {
    std::string program;
    std::string rest;
};

// A quoted first word is the program. An unquoted program may have blanks in
// its path ("C:\Program Files\Office\EXCEL.EXE"): the shortest start of the
// line, cut at a blank, that names a file (in the working folder, for a bare
// name) is taken; failing that, the first word.
ProgramLine splitProgram(const std::string& line, const std::string& workingFolder) {
    const char* blanks = " \t";
    std::size_t begin = line.find_first_not_of(blanks);
    if (begin == std::string::npos) return {};
    if (line[begin] == '"') {
        std::size_t close = line.find('"', begin + 1);
        if (close == std::string::npos) return {line.substr(begin + 1), ""};
        return {line.substr(begin + 1, close - begin - 1), line.substr(close + 1)};
    }
    std::size_t firstEnd = line.find_first_of(blanks, begin);
    for (std::size_t end = firstEnd;; end = line.find_first_of(blanks, end + 1)) {
        std::string candidate = line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        std::string resolved = resolveProgram(candidate, workingFolder);
        if (hasSeparator(resolved) && isFile(resolved))
            return {candidate, end == std::string::npos ? "" : line.substr(end)};
        if (end == std::string::npos) break;
    }
    return {line.substr(begin, firstEnd == std::string::npos ? std::string::npos : firstEnd - begin),
            firstEnd == std::string::npos ? "" : line.substr(firstEnd)};
}

std::string systemMessage(DWORD code) {
    wchar_t* text = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = n > 0 ? utf8Text(std::wstring(text, n)) : std::string();
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == '\r' || message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(code) : message;
}

// Starts the command line in `workingFolder`. The program is looked for in the
// working folder first (Windows itself would not look there) and started by
// its full path, quoted; a name not found there is left to Windows' search.
bool create(const std::string& commandLine, const std::string& workingFolder, DWORD flags, PROCESS_INFORMATION& pi,
            std::string* error) {
    ProgramLine line = splitProgram(commandLine, workingFolder);
    if (line.program.empty()) {
        if (error) *error = "empty command line";
        return false;
    }
    std::string program = resolveProgram(line.program, workingFolder);
    std::wstring application = hasSeparator(program) ? wideText(program) : std::wstring();
    std::wstring command = wideText("\"" + program + "\"" + line.rest);
    std::wstring folder = wideText(workingFolder);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNORMAL;
    if (!CreateProcessW(application.empty() ? nullptr : application.c_str(), command.data(), nullptr, nullptr, FALSE,
                        flags, nullptr, folder.empty() ? nullptr : folder.c_str(), &si, &pi)) {
        if (error) *error = systemMessage(GetLastError());
        return false;
    }
    return true;
}

} // namespace

bool startDetached(const std::string& commandLine, const std::string& workingFolder, std::string* error) {
    PROCESS_INFORMATION pi{};
    if (!create(commandLine, workingFolder, 0, pi, error)) return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

namespace {

// The program and all it starts are in one job object; ending the job ends
// them all.
class JobTree : public WatchedProgram {
public:
    JobTree(HANDLE job, HANDLE process) : job_(job), process_(process) {}
    // The job is not set to end its processes on close: the game may outlive the watch.
    ~JobTree() override {
        CloseHandle(process_);
        CloseHandle(job_);
    }
    bool running(int& exitCode) override {
        if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) return true;
        DWORD code = 0;
        GetExitCodeProcess(process_, &code);
        exitCode = static_cast<int>(code);
        return false;
    }
    void endAll() override {
        TerminateJobObject(job_, 1);
        WaitForSingleObject(process_, 10000);
    }

private:
    HANDLE job_;
    HANDLE process_;
};

} // namespace

std::unique_ptr<WatchedProgram> startProcessTree(const std::string& commandLine, const std::string& workingFolder,
                                                 std::string* error) {
    // Suspended until it is in the job, so nothing it starts escapes.
    PROCESS_INFORMATION pi{};
    if (!create(commandLine, workingFolder, CREATE_SUSPENDED, pi, error)) return nullptr;
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job || !AssignProcessToJobObject(job, pi.hProcess)) {
        if (error) *error = systemMessage(GetLastError());
        TerminateProcess(pi.hProcess, 1);
        if (job) CloseHandle(job);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        return nullptr;
    }
    ResumeThread(pi.hThread);
    CloseHandle(pi.hThread);
    return std::make_unique<JobTree>(job, pi.hProcess);
}

bool runAndWait(const std::string& commandLine, const std::string& workingFolder, double timeoutSeconds,
                int& exitCode, bool& timedOut) {
    timedOut = false;
    // The program runs in a job of its own, so a time-out ends it together
    // with every program it started. It starts suspended until it is in the job.
    PROCESS_INFORMATION pi{};
    if (!create(commandLine, workingFolder, CREATE_SUSPENDED, pi, nullptr)) return false;
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (job && !AssignProcessToJobObject(job, pi.hProcess)) {
        CloseHandle(job);
        job = nullptr;
    }
    ResumeThread(pi.hThread);
    double ms = timeoutSeconds * 1000.0;
    DWORD wait = ms <= 0 ? 0 : ms >= double(INFINITE - 1) ? INFINITE - 1 : static_cast<DWORD>(ms);
    if (WaitForSingleObject(pi.hProcess, wait) == WAIT_TIMEOUT) {
        timedOut = true;
        if (!job || !TerminateJobObject(job, 1)) TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, 10000);
    }
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    exitCode = static_cast<int>(code);
    if (job) CloseHandle(job);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return !timedOut;
}

#else

namespace {

// Forks and execs; the child runs in its own process group. Returns the pid,
// or -1 with `error` set when the exec failed.
pid_t spawn(const std::string& commandLine, const std::string& workingFolder, bool detach, std::string* error,
            bool newSession = false) {
    auto words = splitCommandLine(commandLine);
    if (words.empty()) {
        if (error) *error = "empty command line";
        return -1;
    }
    std::string program = resolveProgram(words[0], workingFolder);
    std::vector<char*> argv;
    argv.push_back(program.data());
    for (std::size_t i = 1; i < words.size(); ++i) argv.push_back(words[i].data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return -1;
    fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        if (error) *error = std::strerror(errno);
        return -1;
    }
    if (pid == 0) {
        close(fds[0]);
        if (newSession) setsid();  // a session and process group of its own, led by the program
        else setpgid(0, 0);
        if (detach) {
            // A second fork so the started program is not our child.
            pid_t inner = fork();
            if (inner < 0) _exit(127);
            if (inner > 0) _exit(0);
            setsid();
        }
        if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0) {
            int e = errno;
            (void)!write(fds[1], &e, sizeof e);
            _exit(127);
        }
        if (program.find('/') != std::string::npos) execv(program.c_str(), argv.data());
        else execvp(program.c_str(), argv.data());
        int e = errno;
        (void)!write(fds[1], &e, sizeof e);
        _exit(127);
    }
    close(fds[1]);
    int childErrno = 0;
    ssize_t n;
    do {
        n = read(fds[0], &childErrno, sizeof childErrno);
    } while (n < 0 && errno == EINTR);
    close(fds[0]);
    if (detach) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    if (n > 0) {
        if (!detach) waitpid(pid, nullptr, 0);
        if (error) *error = std::strerror(childErrno);
        return -1;
    }
    return pid;
}

// The program leads a process group of its own; ending the group ends every
// process it started that stayed in it.
class GroupTree : public WatchedProgram {
public:
    explicit GroupTree(pid_t pid) : pid_(pid) {}
    bool running(int& exitCode) override {
        if (!reaped_) {
            int status = 0;
            pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == 0) return true;
            reaped_ = true;
            code_ = r == pid_ ? codeOf(status) : 0;
        }
        exitCode = code_;
        return false;
    }
    void endAll() override {
        kill(-pid_, SIGTERM);
        auto grace = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int code = 0;
        while (running(code) && std::chrono::steady_clock::now() < grace)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Whatever is left of the group, the program itself included.
        kill(-pid_, SIGKILL);
        if (!reaped_) {
            int status = 0;
            if (waitpid(pid_, &status, 0) == pid_) code_ = codeOf(status);
            reaped_ = true;
        }
    }

private:
    static int codeOf(int status) {
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
        return 0;
    }
    pid_t pid_;
    bool reaped_ = false;
    int code_ = 0;
};

} // namespace

bool startDetached(const std::string& commandLine, const std::string& workingFolder, std::string* error) {
    return spawn(commandLine, workingFolder, true, error) >= 0;
}

std::unique_ptr<WatchedProgram> startProcessTree(const std::string& commandLine, const std::string& workingFolder,
                                                 std::string* error) {
    pid_t pid = spawn(commandLine, workingFolder, false, error, true);
    if (pid < 0) return nullptr;
    return std::make_unique<GroupTree>(pid);
}

bool runAndWait(const std::string& commandLine, const std::string& workingFolder, double timeoutSeconds,
                int& exitCode, bool& timedOut) {
    timedOut = false;
    pid_t pid = spawn(commandLine, workingFolder, false, nullptr);
    if (pid < 0) return false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    int status = 0;
    for (;;) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            timedOut = true;
            kill(-pid, SIGTERM);
            auto grace = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (waitpid(pid, &status, WNOHANG) != pid) {
                if (std::chrono::steady_clock::now() >= grace) {
                    kill(-pid, SIGKILL);
                    waitpid(pid, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) exitCode = 128 + WTERMSIG(status);
    return !timedOut;
}

#endif

} // namespace dv
