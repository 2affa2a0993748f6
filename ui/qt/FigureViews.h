// What the figure views (the comparison and the frame times) share: their
// read-only table of figures, their bottom bar with a status line, "Save
// Picture" and "Close", and the picture itself: charts drawn in a scene of
// their own at the asked size, so it depends neither on the window's size
// nor on a screen, written as a PNG file safely.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

class QBoxLayout;
class QChart;
class QLabel;
class QPushButton;
class QTableWidget;

namespace dv {

// A table with these column headers, no row numbers, not editable; each
// column as wide as its header and cells.
QTableWidget* figuresTable(const QStringList& headers);

// The decimals of a figure as written ("78" has 0, "+5.33%" has 2), or -1
// for a text that is no figure.
int figureDecimals(const std::string& text);

// A figure with zeros added up to `decimals` decimals ("78" and 1 give
// "78.0"); other texts, and figures with as many decimals or more, as they are.
std::string withDecimals(const std::string& text, int decimals);

// Puts `rows` into `table` (as many cells a row as it has columns). A column
// whose filled cells are all numbers shows them right-aligned with the same
// number of decimals: the ones with fewer get zeros added ("78" beside
// "267.4" shows as "78.0"), so their points line up. Then every column is
// made as wide as its contents.
void fillFiguresTable(QTableWidget* table, const std::vector<std::vector<std::string>>& rows);

struct PictureBar {
    QLabel* status = nullptr;   // word-wrapped
    QPushButton* save = nullptr;
    QPushButton* close = nullptr;
};

// Adds the bottom bar to `layout`.
PictureBar addPictureBar(QBoxLayout* layout);

// Draws `charts` one above the other, each as high as the picture's height
// divided among them, on white into a PNG of `width` x `height` pixels at
// `path`: written beside it first, then moved over it. Takes the charts
// (they are deleted). False with a reason when the size is out of range or
// the file cannot be written.
bool saveChartsPicture(const std::vector<QChart*>& charts, int width, int height, const std::string& path,
                       std::string& error);

} // namespace dv
