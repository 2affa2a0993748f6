// The machine a benchmark ran on, as the operating system describes it:
// processor model, number of logical processors, memory and system name.
// Texts stay empty (and the count 0) where the system does not tell.
#pragma once

#include <cstdint>
#include <string>

namespace dv {

struct MachineInfo {
    std::string cpuModel;        // "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz"
    int cores = 0;               // logical processors
    std::uint64_t memoryMb = 0;  // physical memory in MiB
    std::string os;              // "Debian GNU/Linux 12 (bookworm)", "Windows 10 Pro (build 19045)"
};

// Reads this machine (Linux: /proc/cpuinfo, /proc/meminfo, /etc/os-release;
// Windows: the registry's processor and version keys and the memory status).
MachineInfo readMachineInfo();

// The parts of the Linux files, one text each: the first "model name" (or,
// on machines without it, "Hardware" / "Processor" / "cpu model") and the
// count of "processor" lines; "MemTotal" in MiB; PRETTY_NAME, else NAME and
// VERSION, without their quotes.
void parseCpuInfo(const std::string& text, MachineInfo& out);
void parseMemInfo(const std::string& text, MachineInfo& out);
void parseOsRelease(const std::string& text, MachineInfo& out);

// Memory as people read it: "15.6 GB" from 1024 MiB up, "512 MB" below;
// empty for 0.
std::string memoryText(std::uint64_t memoryMb);

} // namespace dv
