/*
 * Models a demo play's timing. frameRate turns the screen size and the detail cvars into frames
 * per second, timePlay turns a frame count and that rate into whole milliseconds, and
 * playFrameTimes splits those milliseconds into per-frame times. The result-line functions format
 * a TimedPlay in the older or the newer style, the newer one either from figures derived from the
 * average or from actual frame times, and frameTimeLog writes the kept times. A seed and a play
 * number go through a bit mixer, so every figure repeats exactly for the same inputs.
 * playFrameTimes may change the TimedPlay it gets, so result lines should be made after it runs.
 */
#include "tools/gamesim/FrameRate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gamesim {

namespace {

// An unset cvar gives fallback, but text that is not a number gives 0 through atoi, so r_picmip
// "abc" counts as 0, not 1.
int num(const std::function<std::string(const std::string&)>& cvar, const char* name, int fallback) {
    std::string v = cvar(name);
    if (v.empty()) return fallback;
    return std::atoi(v.c_str());
}

// Scrambles the bits of x so that neighbouring inputs give unrelated outputs; the same input
// always gives the same output, which keeps runs repeatable.
unsigned long long mix(unsigned long long x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

double frameRate(int width, int height, const std::function<std::string(const std::string&)>& cvar,
                 unsigned long long seed, long play) {
    double pixels = static_cast<double>(width) * height;
    // A zero or negative size falls back to 640x480, so the division below never sees zero pixels.
    if (pixels < 1) pixels = 640.0 * 480.0;
    // 180 fps at 307200 pixels (640x480), falling with the 0.7 power of the pixel count: 1280x960
    // has four times the pixels, so 180 × 0.25^0.7 ≈ 68.2 fps.
    double fps = 180.0 * std::pow(307200.0 / pixels, 0.7);

    int picmip = num(cvar, "r_picmip", 1);
    // Each detail cvar multiplies the rate: r_picmip 0 costs 12 percent, 2 gains 7 and 3 or more
    // gains 12, while 1 (also the value when unset) leaves the rate as it is.
    fps *= picmip <= 0 ? 0.88 : picmip == 1 ? 1.0 : picmip == 2 ? 1.07 : 1.12;
    int lodbias = num(cvar, "r_lodbias", 0);
    fps *= lodbias <= 0 ? 1.0 : lodbias == 1 ? 1.04 : 1.08;
    if (cvar("r_textureMode") == "GL_LINEAR_MIPMAP_LINEAR") fps *= 0.95;
    int subdivisions = num(cvar, "r_subdivisions", 4);
    if (subdivisions < 8) fps *= 0.93;
    if (num(cvar, "r_vertexLight", 0) != 0) fps *= 1.10;
    if (num(cvar, "r_dynamiclight", 1) == 0) fps *= 1.05;
    if (num(cvar, "r_fastsky", 0) != 0) fps *= 1.03;
    if (num(cvar, "r_colorbits", 0) == 32) fps *= 0.93;
    if (num(cvar, "r_texturebits", 0) == 32) fps *= 0.96;
    if (num(cvar, "r_depthbits", 0) == 24) fps *= 0.98;
    if (num(cvar, "r_stencilbits", 0) == 8) fps *= 0.99;
    if (num(cvar, "r_ext_compress_textures", 0) != 0) fps *= 1.02;
    if (num(cvar, "s_khz", 22) == 22) fps *= 0.99;

    // A small per-run variation (plus or minus one and a half percent), the
    // same for the same seed and play number.
    unsigned long long r = mix(seed * 1000003ULL + static_cast<unsigned long long>(play));
    // r is reduced to 0..1000000 and scaled to 0..1, so the factor below runs from 0.985 to 1.015,
    // and unit 0.5 leaves the rate unchanged.
    double unit = static_cast<double>(r % 1000001ULL) / 1000000.0;  // 0 .. 1
    fps *= 1.0 + (unit - 0.5) * 0.03;
    return fps;
}

TimedPlay timePlay(long frames, double fps) {
    TimedPlay t;
    t.frames = frames;
    // At 37.9 fps, 1260 frames take 1260 × 1000 / 37.9 ≈ 33245 ms; the floor of 1 keeps the result
    // lines from dividing by zero milliseconds.
    t.milliseconds = std::lround(static_cast<double>(frames) * 1000.0 / fps);
    if (t.milliseconds < 1) t.milliseconds = 1;
    return t;
}

std::string classicResultLine(const TimedPlay& t) {
    char buf[128];
    // Seconds and rate are worked out again from the whole milliseconds, so the printed rate can
    // differ slightly from the modelled one.
    std::snprintf(buf, sizeof buf, "%ld frames, %3.1f seconds: %3.1f fps", t.frames, t.milliseconds / 1000.0,
                  t.frames * 1000.0 / static_cast<double>(t.milliseconds));
    return buf;
}

std::string modernResultLine(const TimedPlay& t) {
    double avg = static_cast<double>(t.milliseconds) / static_cast<double>(t.frames);
    // Min, max and deviation are fixed multiples of the average frame time: at a 26.4 ms average,
    // min is 13, max 212 and deviation 21.1.
    long minTime = std::max(1L, static_cast<long>(avg * 0.5));
    long maxTime = static_cast<long>(avg * 8.0) + 1;
    double stddev = avg * 0.8;
    char buf[160];
    std::snprintf(buf, sizeof buf, "%ld frames %3.1f seconds %3.1f fps %ld.0/%.1f/%ld.0/%.1f ms", t.frames,
                  t.milliseconds / 1000.0, t.frames * 1000.0 / static_cast<double>(t.milliseconds), minTime,
                  avg, maxTime, stddev);
    return buf;
}

std::vector<int> playFrameTimes(TimedPlay& t, unsigned long long seed, long play, const Stutter& stutter) {
    // 64-bit throughout: a play may have ten million frames (long is 32 bits
    // on Windows).
    const long long n = t.frames > 1 ? t.frames - 1 : 0;
    // A play of N frames has N-1 gaps; zero or one frame gives an empty list and leaves t as it
    // is.
    std::vector<int> times(static_cast<std::size_t>(n));
    if (n == 0) return times;
    // The last gap, about one average frame, is held back as the time from the last frame to the
    // end of the demo; the rest, spread, is divided over the n gaps.
    const long long lastGap = std::llround(static_cast<double>(t.milliseconds) / static_cast<double>(t.frames));
    const long long spread = std::max(0LL, static_cast<long long>(t.milliseconds) - lastGap);
    // The difference of the two floor divisions below gives each gap 0 or 1 ms more than base, so
    // the gaps add up to spread exactly: spread 10 over n 4 gives base 2, extra 2 and the gaps 2,
    // 3, 2, 3.
    const long long base = spread / n, extra = spread % n;
    for (long long k = 0; k < n; ++k)
        times[static_cast<std::size_t>(k)] = static_cast<int>(base + ((k + 1) * extra / n - k * extra / n));
    // Pairs of neighbours trade a little time, so the total stays.
    const long long swing = std::max(1LL, base / 5);
    // swing is a fifth of base, at least 1. Each pair (k, k+1) gets a mixed offset j from -swing
    // to swing, added to one and taken from the other, and the pair is skipped when either would
    // go negative, so the sum never changes. An unpaired last gap is left alone.
    for (long long k = 0; k + 1 < n; k += 2) {
        unsigned long long r = mix(seed * 7919ULL + static_cast<unsigned long long>(play) * 104729ULL +
                                   static_cast<unsigned long long>(k));
        int j = static_cast<int>(static_cast<long long>(r % static_cast<unsigned long long>(2 * swing + 1)) - swing);
        int& a = times[static_cast<std::size_t>(k)];
        int& b = times[static_cast<std::size_t>(k + 1)];
        if (a + j >= 0 && b - j >= 0) {
            a += j;
            b -= j;
        }
    }
    if (stutter.every > 0) {
        // Gaps every-1, 2*every-1 and so on are replaced by stutter.ms (with every 3 and n 7, gaps
        // 2 and 5), and t.milliseconds becomes the new sum plus the held-back last gap.
        for (long long k = stutter.every - 1; k < n; k += stutter.every) times[static_cast<std::size_t>(k)] = stutter.ms;
        long long sum = 0;
        for (int ms : times) sum += ms;
        t.milliseconds = static_cast<long>(std::max(1LL, sum + lastGap));
    }
    return times;
}

std::string modernResultLine(const TimedPlay& t, const std::vector<int>& frameTimes) {
    double avg = static_cast<double>(t.milliseconds) / static_cast<double>(t.frames);
    long minTime = 0, maxTime = 0;
    if (!frameTimes.empty()) {
        // Min and max come from all the frame times, but mean and deviation only from the kept
        // ones; with no times, min and max print as 0.
        minTime = *std::min_element(frameTimes.begin(), frameTimes.end());
        maxTime = *std::max_element(frameTimes.begin(), frameTimes.end());
    }
    // Over the times the engine keeps: the last ones, capped.
    const std::size_t kept = std::min(frameTimes.size(), static_cast<std::size_t>(kLoggedFrameTimes));
    double mean = 0, variance = 0;
    // The kept times are the last 4096, each capped at 255 ms before it counts, so a 400 ms
    // stutter enters the deviation as 255. The printed average is still the play's total over its
    // frames, not this mean.
    for (std::size_t i = frameTimes.size() - kept; i < frameTimes.size(); ++i)
        mean += std::min(frameTimes[i], kLoggedFrameTimeCap);
    if (kept) mean /= static_cast<double>(kept);
    for (std::size_t i = frameTimes.size() - kept; i < frameTimes.size(); ++i) {
        double x = std::min(frameTimes[i], kLoggedFrameTimeCap) - mean;
        variance += x * x;
    }
    // Divides by the count, not by the count minus one: the deviation of the whole kept set.
    if (kept) variance /= static_cast<double>(kept);
    char buf[160];
    std::snprintf(buf, sizeof buf, "%ld frames %3.1f seconds %3.1f fps %ld.0/%.1f/%ld.0/%.1f ms", t.frames,
                  t.milliseconds / 1000.0, t.frames * 1000.0 / static_cast<double>(t.milliseconds), minTime,
                  avg, maxTime, std::sqrt(variance));
    return buf;
}

std::string frameTimeLog(const std::string& resultLine, const std::vector<int>& frameTimes) {
    const std::size_t n = frameTimes.size();
    const std::size_t size = std::min(n, static_cast<std::size_t>(kLoggedFrameTimes));
    std::vector<int> ring(size);
    // Time k goes to slot k mod 4096, so later times overwrite earlier ones. With 5000 times, slot
    // 0 holds time 4096, slot 903 holds time 4999 and slot 904 still holds time 904.
    for (std::size_t k = 0; k < n; ++k)
        ring[k % static_cast<std::size_t>(kLoggedFrameTimes)] = std::min(frameTimes[k], kLoggedFrameTimeCap);
    // An empty time list gives only this header line.
    std::string text = "# " + resultLine + "\n";
    for (int ms : ring) text += std::to_string(ms) + "\n";
    return text;
}

} // namespace gamesim
