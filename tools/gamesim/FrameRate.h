// The stand-in's frame-rate model: a rate that falls with the screen's pixel
// count and with the detail cvars, plus a small per-play variation that is
// the same for the same seed and play number.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gamesim {

// `cvar` returns a cvar's value text ("" when unset).
double frameRate(int width, int height, const std::function<std::string(const std::string&)>& cvar,
                 unsigned long long seed, long play);

struct TimedPlay {
    long frames = 0;
    long milliseconds = 0;
};

// The timing of one play of `frames` frames at about `fps`.
TimedPlay timePlay(long frames, double fps);

// A stutter pattern: every `every`-th frame time of a play lasts `ms`.
struct Stutter {
    long every = 0;  // 0: none
    int ms = 0;
};

// The frame times of a timed play as today's engines measure them: one whole
// number of milliseconds per frame but the first (frames - 1 of them), spread
// evenly with a small variation that is the same for the same seed and play.
// Together they take the play's time less one frame, the time between the
// last frame and the end of the demo. A stutter pattern replaces its frames'
// times and makes the play that much longer: `t` is updated.
std::vector<int> playFrameTimes(TimedPlay& t, unsigned long long seed, long play, const Stutter& stutter);

// "1260 frames, 33.2 seconds: 37.9 fps"
std::string classicResultLine(const TimedPlay& t);
// "1260 frames 33.2 seconds 37.9 fps 14.0/26.4/211.0/21.1 ms", with min, max
// and standard deviation made up from the average (the stand-in's usual line
// when it keeps no frame times).
std::string modernResultLine(const TimedPlay& t);
// The same line with min, average, max and standard deviation of the frame
// times, as the engine works them out (the standard deviation over the logged
// times, each capped at 255 ms).
std::string modernResultLine(const TimedPlay& t, const std::vector<int>& frameTimes);

// The engine keeps at most this many frame times, in a ring, each capped.
inline constexpr long kLoggedFrameTimes = 4096;
inline constexpr int kLoggedFrameTimeCap = 255;

// A frame-time log as the engine writes it: "# " and the result line, then
// the ring of capped frame times in storage order, one a line.
std::string frameTimeLog(const std::string& resultLine, const std::vector<int>& frameTimes);

} // namespace gamesim
