#include "ui/qt/FigureText.h"

#include <cctype>

namespace dv {

namespace {

// A number as the figures are written: digits, at most one point, an
// optional sign in front ("+5.33%" and "-0.62%" count, with their sign and
// percent sign kept). `point` is where the point is (npos for none), `end`
// where the digits end.
bool isFigure(const std::string& text, std::size_t& point, std::size_t& end) {
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    end = text.size();
    if (end > i && text[end - 1] == '%') --end;
    point = std::string::npos;
    bool digit = false;
    for (; i < end; ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            digit = true;
        } else if (text[i] == '.' && point == std::string::npos) {
            point = i;
        } else {
            return false;
        }
    }
    return digit;
}

} // namespace

int figureDecimals(const std::string& text) {
    std::size_t point = 0, end = 0;
    if (!isFigure(text, point, end)) return -1;
    return point == std::string::npos ? 0 : static_cast<int>(end - point - 1);
}

std::string withDecimals(const std::string& text, int decimals) {
    std::size_t point = 0, end = 0;
    if (!isFigure(text, point, end)) return text;
    const int has = point == std::string::npos ? 0 : static_cast<int>(end - point - 1);
    if (has >= decimals) return text;
    std::string zeros(static_cast<std::size_t>(decimals - has), '0');
    if (point == std::string::npos) zeros.insert(0, ".");
    return text.substr(0, end) + zeros + text.substr(end);
}

} // namespace dv
