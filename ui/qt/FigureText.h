// Figures as the views write them: the decimals a figure has, and a figure
// padded to a number of decimals. Plain text, no widgets: the tables of the
// figure views and the values on the comparison chart (ui/qt/charts) share it.
#pragma once

#include <string>

namespace dv {

// The decimals of a figure as written ("78" has 0, "+5.33%" has 2), or -1
// for a text that is no figure.
int figureDecimals(const std::string& text);

// A figure with zeros added up to `decimals` decimals ("78" and 1 give
// "78.0"); other texts, and figures with as many decimals or more, as they are.
std::string withDecimals(const std::string& text, int decimals);

} // namespace dv
