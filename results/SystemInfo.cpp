/*
 * Fills a SystemInfo from a console dump's driver lines and from the machine description, then
 * turns it into keyed text fields or a one-line summary. systemFields and setSystemField share one
 * field order, so a saved (key, value) list can be read back field by field.
 */
#include "results/SystemInfo.h"

#include "results/TrimBlanks.h"

namespace dv {

void readGlLines(const std::string& dumpText, SystemInfo& out) {
    // Each key points at the field it fills; a field already filled is skipped, so the first
    // matching line wins.
    const std::pair<const char*, std::string*> keys[] = {
        {"GL_VENDOR:", &out.glVendor}, {"GL_RENDERER:", &out.glRenderer}, {"GL_VERSION:", &out.glVersion}};
    std::size_t start = 0;
    while (start < dumpText.size()) {
        std::size_t end = dumpText.find('\n', start);
        if (end == std::string::npos) end = dumpText.size();
        std::string line = dumpText.substr(start, end - start);
        // Drops a carriage return so dumps with CR LF line ends match as well.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        for (const auto& [key, value] : keys) {
            const std::size_t n = std::char_traits<char>::length(key);
            // A prefix match: "GL_VENDOR: Foo " gives "Foo", with spaces (not tabs) trimmed.
            if (value->empty() && line.compare(0, n, key) == 0) *value = trimBlanks(line.substr(n));
        }
    }
}

void takeMachine(const MachineInfo& machine, SystemInfo& out) {
    out.cpu = machine.cpuModel;
    // A count of zero or below becomes empty text, which systemSummary leaves out.
    out.cores = machine.cores > 0 ? std::to_string(machine.cores) : "";
    out.memory = memoryText(machine.memoryMb);
    out.os = machine.os;
}

std::vector<std::pair<std::string, std::string>> systemFields(const SystemInfo& s) {
    return {{"gl_vendor", s.glVendor}, {"gl_renderer", s.glRenderer}, {"gl_version", s.glVersion},
            {"cpu", s.cpu},            {"cores", s.cores},             {"memory", s.memory},
            {"os", s.os}};
}

bool setSystemField(SystemInfo& s, const std::string& key, const std::string& value) {
    std::string* fields[] = {&s.glVendor, &s.glRenderer, &s.glVersion, &s.cpu, &s.cores, &s.memory, &s.os};
    // The keys come from systemFields of an empty record, so they pair with `fields` by position;
    // both must list the fields in the same order.
    const auto keys = systemFields(SystemInfo{});
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].first == key) {
            *fields[i] = value;
            return true;
        }
    return false;
}

std::string systemSummary(const SystemInfo& s) {
    std::string machine;
    if (!s.cores.empty()) machine = s.cores + " cores";
    if (!s.memory.empty()) machine += (machine.empty() ? "" : ", ") + s.memory;
    std::string cpu = s.cpu;
    // With cpu "i7", cores "8" and memory "15.6 GB" this gives "i7 (8 cores, 15.6 GB)"; with no
    // cpu, "(8 cores, 15.6 GB)".
    if (!machine.empty()) cpu += (cpu.empty() ? "" : " ") + ("(" + machine + ")");
    if (s.glRenderer.empty()) return cpu;
    return cpu.empty() ? s.glRenderer : s.glRenderer + " on " + cpu;
}

} // namespace dv
