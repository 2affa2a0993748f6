// What a benchmark was measured on: the driver lines of a dump, the machine's
// files, the block the raw data keeps and reads back, and the comparison's note.
#include <gtest/gtest.h>

#include "platform/MachineInfo.h"
#include "results/Comparison.h"
#include "results/RawDataCsv.h"
#include "results/SystemInfo.h"

namespace dv {
namespace {

// A complete SystemInfo used as the reference in the round trips and comparisons.
SystemInfo llvmpipe() {
    SystemInfo s;
    s.glVendor = "Mesa/X.org";
    s.glRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)";
    s.glVersion = "4.5 (Compatibility Profile) Mesa 22.3.6";
    s.cpu = "AMD EPYC 7B13";
    s.cores = "2";
    s.memory = "7.8 GB";
    s.os = "Debian GNU/Linux 12 (bookworm)";
    return s;
}

// One benchmark with one row of one run. The CSV writes the DumpResult and FrameTimes values in
// its own column order, 398,5.8,69.1 then the frame times.
TimedBenchmark oneRow(const SystemInfo& system) {
    TimedBenchmark b;
    b.edition = "quake3";
    TimedRow r;
    r.preset = "Normal";
    r.resolution = "1920x1080";
    r.hasMode = true;
    r.width = "1920";
    r.height = "1080";
    r.runs = {DumpResult{"69.1", "398", "5.8", FrameTimes{"7.0", "14.5", "128.0", "11.6"}}};
    b.rows = {r};
    b.system = system;
    return b;
}

TEST(SystemInfo, DriverLinesAreTheFirstOfEachKind) {
    SystemInfo s;
    // Only lines that start with GL_VENDOR:, GL_RENDERER: or GL_VERSION: count. The first of each
    // kind wins, and blanks around the value are trimmed. CR LF and bare LF line ends both work.
    readGlLines("----- R_Init -----\r\nMODE: -1, 1920 x 1080 fullscreen hz:N/A\r\nGL_VENDOR: Mesa/X.org\r\n"
                "GL_RENDERER:  llvmpipe (LLVM 15.0.6, 256 bits) \r\nGL_VERSION: 4.5 Mesa 22.3.6\r\n"
                "GL_RENDERER: second start\nsay GL_VENDOR: not at the start of the line\n",
                s);
    EXPECT_EQ(s.glVendor, "Mesa/X.org");
    EXPECT_EQ(s.glRenderer, "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_EQ(s.glVersion, "4.5 Mesa 22.3.6");
    EXPECT_TRUE(s.recorded());
    SystemInfo none;
    // Without any GL line, recorded() is false.
    readGlLines("MODE: 3, 640 x 480 fullscreen\n1260 frames, 33.2 seconds: 37.9 fps\n", none);
    EXPECT_FALSE(none.recorded());
}

TEST(SystemInfo, LinuxFilesOfTheMachine) {
    MachineInfo m;
    // cpuModel comes from the "model name" line and cores counts the "processor" entries. Without
    // a model name, as on the ARM sample, the "Hardware" line is used.
    parseCpuInfo("processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t: AMD EPYC 7B13\n\nprocessor\t: 1\n"
                 "model name\t: AMD EPYC 7B13\n",
                 m);
    EXPECT_EQ(m.cpuModel, "AMD EPYC 7B13");
    EXPECT_EQ(m.cores, 2);
    MachineInfo arm;
    parseCpuInfo("processor\t: 0\nBogoMIPS\t: 48.00\nprocessor\t: 1\nHardware\t: BCM2835\n", arm);
    EXPECT_EQ(arm.cpuModel, "BCM2835");
    // MemTotal in kB divided by 1024: 8148012 / 1024 = 7957 MB, with the fraction dropped.
    parseMemInfo("MemFree:  100 kB\nMemTotal:       8148012 kB\n", m);
    EXPECT_EQ(m.memoryMb, 7957u);
    // PRETTY_NAME is preferred. Without it, NAME and VERSION are joined with a blank, and double
    // or single quotes are removed.
    parseOsRelease("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n", m);
    EXPECT_EQ(m.os, "Debian GNU/Linux 12 (bookworm)");
    parseOsRelease("NAME=Alpine\nVERSION='3.19'\n", m);
    EXPECT_EQ(m.os, "Alpine 3.19");

    struct Case {
        std::uint64_t mb;
        const char* text;
    } cases[] = {{0, ""}, {512, "512 MB"}, {1024, "1.0 GB"}, {7956, "7.8 GB"}, {65536, "64.0 GB"}};
    for (const auto& c : cases) EXPECT_EQ(memoryText(c.mb), c.text) << c.mb;

    SystemInfo s;
    // takeMachine turns the numbers into texts; memory goes through memoryText, so 7957 MB becomes
    // "7.8 GB".
    takeMachine(m, s);
    EXPECT_EQ(s.cpu, "AMD EPYC 7B13");
    EXPECT_EQ(s.cores, "2");
    EXPECT_EQ(s.memory, "7.8 GB");
    EXPECT_EQ(s.os, "Alpine 3.19");
}

TEST(SystemInfo, ThisMachineTellsSomething) {
    // Only checks that the real machine reports some cores, some memory and an OS name.
    MachineInfo m = readMachineInfo();
    EXPECT_GT(m.cores, 0);
    EXPECT_GT(m.memoryMb, 0u);
    EXPECT_FALSE(m.os.empty());
}

TEST(SystemInfo, RawDataKeepsABlockBeforeTheHeaderAndReadsItBack) {
    const std::string csv = rawDataCsv(oneRow(llvmpipe()));
    const std::string header = "edition,preset,resolution,";
    // Each system value becomes a "#system,key,value" line ahead of the header. A value holding a
    // comma, like gl_renderer here, is quoted.
    EXPECT_EQ(csv.substr(0, csv.find(header)),
              "#system,gl_vendor,Mesa/X.org\r\n"
              "#system,gl_renderer,\"llvmpipe (LLVM 15.0.6, 256 bits)\"\r\n"
              "#system,gl_version,4.5 (Compatibility Profile) Mesa 22.3.6\r\n"
              "#system,cpu,AMD EPYC 7B13\r\n"
              "#system,cores,2\r\n"
              "#system,memory,7.8 GB\r\n"
              "#system,os,Debian GNU/Linux 12 (bookworm)\r\n");
    EXPECT_NE(csv.find("\r\nquake3,Normal,1920x1080,1920,1080,1,398,5.8,69.1,7.0,14.5,128.0,11.6,,,\r\n"),
              std::string::npos)
        << csv;
    TimedBenchmark back;
    std::string error;
    ASSERT_TRUE(readRawDataCsv(csv, back, error)) << error;
    EXPECT_EQ(back.system, llvmpipe());
    ASSERT_EQ(back.rows.size(), 1u);
    EXPECT_EQ(back.rows[0].resolution, "1920x1080");
    EXPECT_EQ(back.rows[0].runs.size(), 1u);

    // Without driver lines nothing is added: the file starts with its header.
    SystemInfo machineOnly = llvmpipe();
    machineOnly.glVendor = machineOnly.glRenderer = machineOnly.glVersion = "";
    // With all three GL fields empty no block is written, even though the machine fields are set.
    EXPECT_EQ(rawDataCsv(oneRow(machineOnly)).rfind(header, 0), 0u);

    // Keys of later versions are passed over; a broken system line is refused by its record.
    ASSERT_TRUE(readRawDataCsv("#system,gpu_memory,8 GB\r\n#system,gl_renderer,X\r\n" +
                                   csv.substr(csv.find(header)),
                               back, error))
        << error;
    EXPECT_EQ(back.system.glRenderer, "X");
    EXPECT_FALSE(readRawDataCsv("#system,gl_renderer\r\n" + csv.substr(csv.find(header)), back, error));
    // Records count from 1, and a system line with only two fields is refused by its number.
    EXPECT_EQ(error, "record 1 is no system line (#system,KEY,VALUE)");
    std::string shortRecord = csv + "quake3,Normal\r\n";
    EXPECT_FALSE(readRawDataCsv(shortRecord, back, error));
    // Record 10 follows seven system lines, the header and the data row. Its 2 fields are checked
    // against the header's 16.
    EXPECT_EQ(error, "record 10 has 2 fields, the header has 16");
}

TEST(SystemInfo, ComparisonNamesEachSideAndWhatDiffers) {
    SystemInfo other = llvmpipe();
    other.glRenderer = "NVIDIA GeForce RTX 3060/PCIe/SSE2";
    other.glVendor = "NVIDIA Corporation";
    struct Case {
        SystemInfo a, b;
        std::vector<std::string> notes;
    };
    // Each side reads as renderer "on" processor, with cores and memory in brackets.
    const std::string onLlvm = "llvmpipe (LLVM 15.0.6, 256 bits) on AMD EPYC 7B13 (2 cores, 7.8 GB)";
    const Case cases[] = {
        {{}, {}, {}},
        {llvmpipe(), llvmpipe(), {"A: " + onLlvm, "B: " + onLlvm}},
        {llvmpipe(), other,
         {"A: " + onLlvm, "B: NVIDIA GeForce RTX 3060/PCIe/SSE2 on AMD EPYC 7B13 (2 cores, 7.8 GB)",
          "Note: A and B differ in graphics renderer."}},
        {llvmpipe(), {}, {"A: " + onLlvm, "B: system not recorded"}},
    };
    for (const auto& c : cases) EXPECT_EQ(systemNotes(oneRow(c.a), oneRow(c.b)), c.notes);
    SystemInfo cpu = other;
    cpu.cpu = "Intel(R) Core(TM) i5";
    cpu.glVersion = "4.6.0 NVIDIA 535.54";
    // Several differences share one note, joined with commas and a final "and".
    EXPECT_EQ(systemNotes(oneRow(llvmpipe()), oneRow(cpu)).back(),
              "Note: A and B differ in graphics renderer, driver version and processor.");
}

} // namespace
} // namespace dv
