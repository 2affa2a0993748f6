/*
 * Models a spreadsheet filled by send-keys strings. play splits a string into plain characters and
 * braced key names, gathers the characters and passes them to type, which appends them to a
 * pending entry. A movement key first stores the pending entry in the active cell and then moves.
 * cells and cell include the pending entry without storing it, so a trailing entry is visible
 * before any key ends it.
 */
#include "results/KeystrokeGrid.h"

namespace dv {

void KeystrokeGrid::type(const std::string& text) {
    // Empty text does not start editing, so a key pressed with nothing typed leaves the cell's
    // stored text alone.
    if (text.empty()) return;
    if (!editing_) {
        // The first key typed into a cell replaces what it held.
        editing_ = true;
        entry_.clear();
    }
    entry_ += text;
}

void KeystrokeGrid::store() {
    if (!editing_) return;
    editing_ = false;
    if (entry_.empty())
        cells_.erase({row_, column_});
    else
        cells_[{row_, column_}] = entry_;
    entry_.clear();
}

void KeystrokeGrid::play(const std::string& keys) {
    std::string text;
    auto flush = [&] {
        type(text);
        text.clear();
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        char c = keys[i];
        if (c != '{') {
            text += c;
            continue;
        }
        // "{c}" is the character c itself ("{}}" included).
        if (i + 2 < keys.size() && keys[i + 2] == '}') {
            text += keys[i + 1];
            i += 2;
            continue;
        }
        auto close = keys.find('}', i + 1);
        // A "{" with no closing brace after it is typed as itself.
        if (close == std::string::npos) {
            text += c;
            continue;
        }
        std::string name = keys.substr(i + 1, close - i - 1);
        // Key names are matched exactly, so "{down}" is typed as text.
        if (name == "DOWN" || name == "RIGHT" || name == "HOME") {
            // The text gathered before the key is typed first so that it lands in the cell being
            // left.
            flush();
            store();
            if (name == "DOWN")
                ++row_;
            else if (name == "RIGHT")
                ++column_;
            else
                column_ = 0;
        } else {
            text += keys.substr(i, close - i + 1);  // no such key here: typed as written
        }
        i = close;
    }
    // Text left at the end stays pending in the active cell; it is not stored.
    flush();
}

void KeystrokeGrid::play(const std::vector<Keystroke>& keys) {
    for (const auto& k : keys) play(k.keys);
}

std::map<std::pair<int, int>, std::string> KeystrokeGrid::cells() const {
    auto all = cells_;
    if (editing_) {
        if (entry_.empty())
            all.erase({row_, column_});
        else
            all[{row_, column_}] = entry_;
    }
    return all;
}

std::string KeystrokeGrid::cell(int row, int column) const {
    auto all = cells();
    auto it = all.find({row, column});
    return it == all.end() ? std::string() : it->second;
}

std::string cellName(int row, int column) {
    std::string letters;
    // Columns use letters without a zero digit: 0 gives "A", 25 "Z", 26 "AA" (27 gives A, then 1
    // gives A) and 27 "AB".
    for (int c = column + 1; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

} // namespace dv
