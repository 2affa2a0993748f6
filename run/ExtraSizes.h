// The screen sizes a benchmark runs beyond the twelve video modes, for
// engines that take any size: "r_mode -1" with "r_customwidth" and
// "r_customheight". Each has a name of the same form as the modes' report
// names ("1920x1080"); dumps and script variables use it too, and since it
// holds an "x" it never equals a mode number.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dv {

struct ExtraSize {
    int width = 0;
    int height = 0;
    std::string name() const;  // "1920x1080"
};

// At most this many sizes are taken.
inline constexpr std::size_t kMostExtraSizes = 8;
// Widths and heights an engine can be asked for.
inline constexpr int kSmallestSide = 64;
inline constexpr int kLargestSide = 16384;

// Reads a list such as "1280x720, 1920x1080": sizes separated by commas,
// blanks around them and around the "x" ignored, "X" taken for "x". An empty
// list gives no sizes. Returns false with a message naming the entry when an
// entry is no size, lies outside 64 to 16384, repeats an earlier one or one of
// the twelve video modes' sizes, or when there are more than eight.
bool parseExtraSizes(const std::string& text, std::vector<ExtraSize>& out, std::string& error);

} // namespace dv
