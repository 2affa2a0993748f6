/*
 * Reads the processor model, logical processor count, total memory and system name: from the
 * registry and Win32 calls on Windows, and from /proc and os-release text elsewhere. The Linux
 * parsers take text rather than paths. readMachineInfo reads each file whole with fileText and
 * passes it on. Each parser splits its lines with keyValue and trimmed. Fields a source does not
 * give keep their defaults, and memoryText formats the memory figure for display.
 */
#include "platform/MachineInfo.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <windows.h>

#include "platform/Utf8.h"
#else
#include <unistd.h>
#endif

namespace dv {

namespace {

std::string trimmed(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    // A non-blank byte exists here, so find_last_not_of cannot fail: " ab \n" gives b = 1 and last
    // = 2, hence "ab".
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// "key<blanks>: value" lines; false for other lines.
bool keyValue(const std::string& line, char separator, std::string& key, std::string& value) {
    // Only the first separator splits the line, so "A=b=c" gives key "A" and value "b=c".
    std::size_t at = line.find(separator);
    if (at == std::string::npos) return false;
    key = trimmed(line.substr(0, at));
    value = trimmed(line.substr(at + 1));
    return true;
}

std::string unquoted(std::string v) {
    // Quotes are stripped only when both ends hold the same quote character; a lone '"' or "\"x'"
    // stays as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return v;
}

#ifndef _WIN32
std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file gives empty text, which the parsers read as no lines.
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
#endif

} // namespace

void parseCpuInfo(const std::string& text, MachineInfo& out) {
    std::istringstream in(text);
    std::string line, key, value, fallback;
    int processors = 0;
    // cores is overwritten with the count, which is 0 when there are no "processor" lines; the
    // Linux readMachineInfo then asks sysconf.
    out.cpuModel.clear();
    while (std::getline(in, line)) {
        if (!keyValue(line, ':', key, value)) continue;
        if (key == "processor") ++processors;
        else if (key == "model name" && out.cpuModel.empty()) out.cpuModel = value;
        else if ((key == "Hardware" || key == "Processor" || key == "cpu model") && fallback.empty()) fallback = value;
    }
    // The fallback keys are used only without "model name"; the first of them found wins. The
    // comparison is case-sensitive, so "Processor" and "processor" are different keys.
    if (out.cpuModel.empty()) out.cpuModel = fallback;
    out.cores = processors;
}

void parseMemInfo(const std::string& text, MachineInfo& out) {
    std::istringstream in(text);
    std::string line, key, value;
    while (std::getline(in, line)) {
        if (!keyValue(line, ':', key, value) || key != "MemTotal") continue;
        unsigned long long kb = 0;
        // The value looks like "16318412 kB"; sscanf takes the leading number, and 16318412 / 1024
        // = 15935 MiB. The loop returns at the first MemTotal even when it does not parse.
        if (std::sscanf(value.c_str(), "%llu", &kb) == 1) out.memoryMb = kb / 1024;
        return;
    }
}

void parseOsRelease(const std::string& text, MachineInfo& out) {
    std::istringstream in(text);
    std::string line, key, value, pretty, name, version;
    while (std::getline(in, line)) {
        if (!keyValue(line, '=', key, value)) continue;
        if (key == "PRETTY_NAME") pretty = unquoted(value);
        else if (key == "NAME") name = unquoted(value);
        else if (key == "VERSION") version = unquoted(value);
    }
    // Trimming drops the space left when VERSION is missing; text with neither key gives an empty
    // os.
    out.os = !pretty.empty() ? pretty : trimmed(name + " " + version);
}

std::string memoryText(std::uint64_t memoryMb) {
    if (memoryMb == 0) return {};
    char buf[32];
    // For example, 512 gives "512 MB" and 15935 gives 15935 / 1024 = 15.56, hence "15.6 GB".
    if (memoryMb < 1024) {
        std::snprintf(buf, sizeof buf, "%llu MB", static_cast<unsigned long long>(memoryMb));
    } else {
        std::snprintf(buf, sizeof buf, "%.1f GB", static_cast<double>(memoryMb) / 1024.0);
    }
    return buf;
}

#ifdef _WIN32

namespace {

// A text value under HKEY_LOCAL_MACHINE as UTF-8; empty when it is missing.
std::string registryText(const wchar_t* key, const wchar_t* name) {
    wchar_t buf[512];
    // RegGetValueW takes the size in bytes; a value too long for the buffer fails, so the text
    // comes back empty.
    DWORD size = sizeof buf;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, name, RRF_RT_REG_SZ, nullptr, buf, &size) != ERROR_SUCCESS) return {};
    return trimmed(utf8Text(std::wstring(buf)));
}

} // namespace

MachineInfo readMachineInfo() {
    MachineInfo m;
    m.cpuModel = registryText(L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", L"ProcessorNameString");
    m.cores = static_cast<int>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
    if (m.cores == 0) {
        // The processor-group count can fail (it gives 0) where the classic
        // count still answers, for example under Wine without /sys.
        SYSTEM_INFO info{};
        GetSystemInfo(&info);
        m.cores = static_cast<int>(info.dwNumberOfProcessors);
    }
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    // ullTotalPhys is in bytes; when the call fails memoryMb stays 0.
    if (GlobalMemoryStatusEx(&status)) m.memoryMb = status.ullTotalPhys / (1024 * 1024);
    const wchar_t* version = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    m.os = registryText(version, L"ProductName");
    std::string build = registryText(version, L"CurrentBuild");
    if (m.os.empty()) m.os = "Windows";
    // For example, "Windows 10 Pro" with build "19045" becomes "Windows 10 Pro (build 19045)".
    if (!build.empty()) m.os += " (build " + build + ")";
    return m;
}

#else

MachineInfo readMachineInfo() {
    MachineInfo m;
    parseCpuInfo(fileText("/proc/cpuinfo"), m);
    // cores is 0 when /proc/cpuinfo is missing or has no "processor" lines.
    if (m.cores == 0) {
        long n = sysconf(_SC_NPROCESSORS_ONLN);
        if (n > 0) m.cores = static_cast<int>(n);
    }
    parseMemInfo(fileText("/proc/meminfo"), m);
    std::string release = fileText("/etc/os-release");
    // The second location is read only when /etc/os-release is missing, unreadable or empty.
    if (release.empty()) release = fileText("/usr/lib/os-release");
    parseOsRelease(release, m);
    return m;
}

#endif

} // namespace dv
