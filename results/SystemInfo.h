// What a benchmark was measured on: the graphics driver as the game named it
// in its console dump (GL_VENDOR, GL_RENDERER, GL_VERSION) and the machine
// (processor, logical processors, memory, operating system). Kept with the
// raw data and shown by the comparison.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/MachineInfo.h"

namespace dv {

struct SystemInfo {
    std::string glVendor, glRenderer, glVersion;  // as the dump gives them
    std::string cpu, cores, memory, os;           // texts: "4", "15.6 GB"

    // The dump named the driver: only then is the system recorded, so results
    // of dumps without driver lines keep their files as before.
    bool recorded() const { return !glVendor.empty() || !glRenderer.empty() || !glVersion.empty(); }
    bool operator==(const SystemInfo&) const = default;
};

// The first GL_VENDOR:, GL_RENDERER: and GL_VERSION: lines of a dump text,
// values without the blanks around them.
void readGlLines(const std::string& dumpText, SystemInfo& out);

// The machine's part as texts.
void takeMachine(const MachineInfo& machine, SystemInfo& out);

// The fields in their fixed order as (key, value): gl_vendor, gl_renderer,
// gl_version, cpu, cores, memory, os.
std::vector<std::pair<std::string, std::string>> systemFields(const SystemInfo& s);
// Sets the field `key`; false for a key that is none of systemFields'.
bool setSystemField(SystemInfo& s, const std::string& key, const std::string& value);

// "llvmpipe (LLVM 15.0.6, 256 bits) on Intel(R) Core(TM) i7 (8 cores, 15.6 GB)",
// leaving out what is unknown; empty when nothing is known.
std::string systemSummary(const SystemInfo& s);

} // namespace dv
