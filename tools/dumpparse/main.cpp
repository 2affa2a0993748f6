// dumpparse: reads one console dump the way Generate Results reads it and
// prints what it found: the screen size of the mode line, then each result
// (frames, seconds, frame rate and, where given, the frame times).
//
//   dumpparse FILE
//
// Exit codes: 0 read and parsed; 1 the file cannot be read; 2 bad arguments.
#include <cstdio>
#include <string>

#include "results/ConsoleDump.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: dumpparse FILE\n", stderr);
        return 2;
    }
    dv::ConsoleDump dump;
    if (!dv::readConsoleDumpFile(argv[1], dump)) {
        std::fprintf(stderr, "dumpparse: %s cannot be read\n", argv[1]);
        return 1;
    }
    std::string out;
    out += dump.hasMode ? "mode " + dump.width + " x " + dump.height + "\n" : std::string("mode none\n");
    for (const auto& r : dump.results) {
        out += "result frames=" + r.frames + " seconds=" + r.seconds + " fps=" + r.fps;
        if (r.frameTimes)
            out += " ms=" + r.frameTimes->min + "/" + r.frameTimes->avg + "/" + r.frameTimes->max + "/" +
                   r.frameTimes->stddev;
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
