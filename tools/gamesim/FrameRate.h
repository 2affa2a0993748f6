// The stand-in's frame-rate model: a rate that falls with the screen's pixel
// count and with the detail cvars, plus a small per-play variation that is
// the same for the same seed and play number.
#pragma once

#include <functional>
#include <string>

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

// "1260 frames, 33.2 seconds: 37.9 fps"
std::string classicResultLine(const TimedPlay& t);
// "1260 frames 33.2 seconds 37.9 fps 14.0/26.4/211.0/21.1 ms"
std::string modernResultLine(const TimedPlay& t);

} // namespace gamesim
