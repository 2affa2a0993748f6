/*
 * Turns the text an engine writes as a frame-time log into a FrameTimeLog. The first line gives
 * the play's frame count and, when present, the engine's average frame time. Each later line is
 * kept in a slot, even when it is damaged, and the slots are then rotated so the frames come out
 * in play order with their numbers. Damaged lines and count mismatches become notes; only an empty
 * text, a wrong first line or a text with no usable frame time is refused.
 */
#include "results/FrameTimeLog.h"

#include <cstddef>
#include <sstream>

#include "platform/FileSystem.h"

namespace dv {

namespace {

// The blank-separated words of a line.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// "# 398 frames 4.2 seconds 94.7 fps 3.0/10.6/85.0/6.5 ms": the frames and
// the average of the min/avg/max/std dev group.
bool parseFirstLine(const std::string& line, FrameTimeLog& log) {
    auto w = words(line);
    // The count must pass wholeNumberText, so a sign, a decimal point or more than nine digits
    // rejects the line.
    if (w.size() < 3 || w[0] != "#" || w[2] != "frames" || !wholeNumberText(w[1], log.playFrames)) return false;
    // For any word followed by "ms", the text between its first and second slash is the average.
    // For "3.0/10.6/85.0/6.5" the slashes are at 3 and 8, giving "10.6". A later match overrides
    // an earlier one, and with fewer than two slashes the average stays empty.
    for (std::size_t i = 3; i + 1 < w.size(); ++i) {
        if (w[i + 1] != "ms") continue;
        const std::string& t = w[i];
        std::size_t a = t.find('/');
        std::size_t b = a == std::string::npos ? a : t.find('/', a + 1);
        if (b != std::string::npos) log.engineAverageMs = t.substr(a + 1, b - a - 1);
    }
    return true;
}

// Quotes a line for a note, cutting it to its first 20 characters plus "...".
std::string shown(const std::string& line) {
    const std::size_t most = 20;
    return "\"" + (line.size() > most ? line.substr(0, most) + "..." : line) + "\"";
}

} // namespace

std::optional<FrameTimeLog> parseFrameTimeLog(const std::string& text, std::string& why) {
    std::vector<std::string> lines = splitLines(text);
    FrameTimeLog log;
    if (lines.empty()) {
        why = "it is empty";
        return std::nullopt;
    }
    if (!parseFirstLine(lines[0], log)) {
        why = "its first line is not the engine's \"# N frames ...\" line";
        return std::nullopt;
    }

    // Every entry keeps its place in the file, so a damaged one does not
    // shift the others out of their frames.
    std::vector<std::optional<int>> slots;
    std::size_t damaged = 0;
    // The first line is index 0, so lines[i] is line i + 1 of the file, the number the notes give.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto w = words(lines[i]);
        long ms = 0;
        // An entry must be exactly one blank-separated word of digits, so "12 ms" or "-3" is
        // damaged, while surrounding blanks are accepted.
        if (w.size() == 1 && wholeNumberText(w[0], ms)) {
            slots.push_back(static_cast<int>(ms));
            continue;
        }
        slots.push_back(std::nullopt);
        // The first few are named; the rest are counted.
        if (++damaged <= 3)
            log.notes.push_back("line " + std::to_string(i + 1) + " is no frame time (" + shown(lines[i]) + ")");
    }
    if (damaged > 3) log.notes.push_back("has " + std::to_string(damaged - 3) + " more lines that are no frame times");
    // A log with only its first line has no slots and is still returned, with no frames.
    if (damaged == slots.size() && !slots.empty()) {
        why = "none of its lines is a frame time";
        return std::nullopt;
    }

    // A play of 398 frames logs 397 times; one of 5000 frames logs 4999 but keeps only 4096.
    const long timed = log.playFrames > 0 ? log.playFrames - 1 : 0;
    const long expected = timed < kMostLoggedFrameTimes ? timed : kMostLoggedFrameTimes;
    const long held = static_cast<long>(slots.size());
    if (held != expected)
        log.notes.push_back("holds " + std::to_string(held) + " frame times where its first line announces " +
                            std::to_string(expected));

    // A full ring of a longer play starts with its oldest entry at (N - 1) mod 4096.
    long start = 0, firstIndex = 1;
    // For 5000 frames, timed is 4999, so start is 903 and firstIndex is 904. Slot 903 becomes
    // frame 904 and slot 902 becomes frame 4999. A ring that is not full is read as it stands,
    // from frame 1.
    if (timed > kMostLoggedFrameTimes && held == kMostLoggedFrameTimes) {
        start = timed % kMostLoggedFrameTimes;
        firstIndex = timed - kMostLoggedFrameTimes + 1;
    }
    for (long k = 0; k < held; ++k) {
        const auto& slot = slots[static_cast<std::size_t>((start + k) % held)];
        // A damaged slot is skipped but still uses up its number, so the frames after it keep
        // their true indices.
        if (slot) log.frames.push_back({firstIndex + k, *slot});
    }
    return log;
}

bool wholeNumberText(const std::string& text, long& value) {
    // At most nine digits keeps the value below 1000000000, so it fits in a long and in the int
    // that frame times are cast to.
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::vector<int> frameTimesOf(const FrameTimeLog& log) {
    std::vector<int> ms;
    ms.reserve(log.frames.size());
    for (const auto& f : log.frames) ms.push_back(f.ms);
    return ms;
}

} // namespace dv
