#include "results/FrameStats.h"

#include <algorithm>

namespace dv {

namespace {

// The nearest-rank percentile perMille / 10 of the sorted times.
int percentile(const std::vector<int>& sorted, long long perMille) {
    const long long n = static_cast<long long>(sorted.size());
    long long rank = (perMille * n + 999) / 1000;  // ceil(perMille / 1000 * n), at least 1 for n >= 1
    if (rank < 1) rank = 1;
    return sorted[static_cast<std::size_t>(rank - 1)];
}

// The frame rate over the `k` slowest of the times sorted from the slowest:
// 1000 * k / their sum, to one decimal with halves up, in exact integers.
void lowOf(const std::vector<int>& slowestFirst, long long k, std::string& text, double& value) {
    long long sum = 0;
    for (long long i = 0; i < k; ++i) sum += slowestFirst[static_cast<std::size_t>(i)];
    if (sum <= 0) return;
    long long tenths = (20000LL * k + sum) / (2 * sum);  // round(10000 * k / sum)
    text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    value = static_cast<double>(tenths) / 10.0;
}

} // namespace

FrameStats frameStats(std::vector<int> ms) {
    FrameStats s;
    s.count = ms.size();
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();

    // Twice the median, a whole number: the sum of the two middle times for
    // an even count, twice the middle one for an odd count.
    const long long twiceMedian = n % 2 ? 2LL * ms[n / 2] : static_cast<long long>(ms[n / 2 - 1]) + ms[n / 2];
    s.medianMs = std::to_string(twiceMedian / 2) + (twiceMedian % 2 ? ".5" : "");
    s.median = twiceMedian / 2.0;

    const int p95 = percentile(ms, 950), p99 = percentile(ms, 990), p999 = percentile(ms, 999);
    s.p95Ms = std::to_string(p95);
    s.p99Ms = std::to_string(p99);
    s.p999Ms = std::to_string(p999);
    s.p95 = p95;
    s.p99 = p99;
    s.p999 = p999;

    for (int t : ms)
        if (t > twiceMedian) ++s.stutterFrames;

    std::vector<int> slowest(ms.rbegin(), ms.rend());
    const long long count = static_cast<long long>(n);
    lowOf(slowest, (count + 99) / 100, s.low1Fps, s.low1);
    lowOf(slowest, (count + 999) / 1000, s.low01Fps, s.low01);
    return s;
}

} // namespace dv
