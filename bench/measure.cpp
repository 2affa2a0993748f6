// bench-measure: runs one command as a whole process and prints what it cost,
// as the kernel accounts it when the process has ended:
//
//   CPU_MS WALL_MS PEAK_KIB EXIT
//
// CPU_MS is user plus system time, PEAK_KIB the largest resident size. The
// command's standard input is /dev/null and its output is thrown away.
//
//   bench-measure [--until LINE] -- COMMAND [ARG...]
//
// With --until, the command's standard output is read until a line equal to
// LINE arrives; the command is then ended with SIGTERM (for a program that
// shows a window and waits). Exit codes: 0 measured; 1 the command could not
// be started, or ended before it printed LINE; 2 bad arguments.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    std::string until;
    bool waitForLine = false;
    int i = 1;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--until" && i + 1 < argc) {
            until = argv[++i];
            waitForLine = true;
        } else {
            std::fputs("usage: bench-measure [--until LINE] -- COMMAND [ARG...]\n", stderr);
            return 2;
        }
    }
    if (i >= argc) {
        std::fputs("usage: bench-measure [--until LINE] -- COMMAND [ARG...]\n", stderr);
        return 2;
    }
    int pipeFds[2] = {-1, -1};
    if (waitForLine && pipe(pipeFds) != 0) {
        std::perror("bench-measure: pipe");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("bench-measure: fork");
        return 1;
    }
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(waitForLine ? pipeFds[1] : null, 1);
        dup2(null, 2);
        if (waitForLine) {
            close(pipeFds[0]);
            close(pipeFds[1]);
        }
        execvp(argv[i], argv + i);
        _exit(127);
    }
    bool sawLine = false;
    if (waitForLine) {
        close(pipeFds[1]);
        std::string pending;
        char buf[4096];
        while (!sawLine) {
            ssize_t n = read(pipeFds[0], buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            pending.append(buf, static_cast<std::size_t>(n));
            std::size_t nl;
            while (!sawLine && (nl = pending.find('\n')) != std::string::npos) {
                if (pending.compare(0, nl, until) == 0 && nl == until.size()) sawLine = true;
                pending.erase(0, nl + 1);
            }
        }
        if (sawLine) kill(pid, SIGTERM);
        close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto end = std::chrono::steady_clock::now();
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    const double wall = std::chrono::duration<double, std::milli>(end - start).count();
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%.3f %.3f %ld %d\n", cpu, wall, usage.ru_maxrss, code);
    if (waitForLine && !sawLine) {
        std::fprintf(stderr, "bench-measure: %s ended (%d) before it printed \"%s\"\n", argv[i], code,
                     until.c_str());
        return 1;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return 1;
    return 0;
}
