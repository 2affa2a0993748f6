// A sheet filled by replaying send-keys strings the way typing fills a new
// spreadsheet: typed text goes into the active cell (strings typed one after
// another join in it), an arrow key stores the cell and moves, Home goes back
// to column A. Used where no send-keys service can type into a spreadsheet.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "results/ExcelKeystrokes.h"

namespace dv {

class KeystrokeGrid {
public:
    // Replays one string in send-keys notation.
    void play(const std::string& keys);
    void play(const std::vector<Keystroke>& keys);

    // The stored text of a cell (row and column from 0), empty when none.
    std::string cell(int row, int column) const;
    // Every filled cell by (row, column), stored text pending in the active
    // cell included.
    std::map<std::pair<int, int>, std::string> cells() const;

    int row() const { return row_; }
    int column() const { return column_; }

private:
    void type(const std::string& text);
    void store();

    std::map<std::pair<int, int>, std::string> cells_;
    int row_ = 0, column_ = 0;
    bool editing_ = false;
    std::string entry_;
};

// "A1" style name of a cell (row and column from 0).
std::string cellName(int row, int column);

} // namespace dv
