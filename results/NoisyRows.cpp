/*
 * For each row, collects its runs' frame rates as text and asks runSpread about them. Only rows
 * whose spread is known and noisy become a line, and noisyRowsMessage puts those lines under one
 * explanatory heading.
 */
#include "results/NoisyRows.h"

#include "results/RunSpread.h"
#include "results/TrimBlanks.h"

namespace dv {

std::vector<std::string> noisyRows(const std::vector<TimedRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) {
        std::vector<std::string> fps;
        for (const auto& run : r.runs) fps.push_back(run.fps);
        RunSpread s = runSpread(fps);
        // A row whose spread cannot be worked out is left out, as is a steady one.
        if (!s.known || !s.noisy) continue;
        std::string line = r.preset;
        if (!r.resolution.empty()) line += " " + r.resolution;
        line += ": ";
        // The rates are only trimmed for display; their text is otherwise shown as the dumps gave
        // it.
        for (std::size_t i = 0; i < fps.size(); ++i) line += (i ? ", " : "") + trimBlanks(fps[i]);
        line += " fps, runs vary by " + fixed2(s.cvPercent) + " %";
        out.push_back(line);
    }
    return out;
}

std::string noisyRowsMessage(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    std::string text = "The runs of these results varied by 3 % or more, so a small difference from another "
                       "result may be chance (running the benchmark again with more runs helps):\r\n";
    for (const auto& l : lines) text += "\r\n" + l;
    return text;
}

} // namespace dv
