/*
 * Splits console text the way the game does. takeCommand peels one command off the front of a
 * buffer, tokenize cuts that command into words, and joinFrom and lower help callers rebuild
 * argument text and match names without regard to case.
 */
#include "tools/gamesim/CommandText.h"

#include <cctype>

namespace gamesim {

std::string takeCommand(std::string& buffer) {
    std::size_t i = 0;
    int quotes = 0;
    for (; i < buffer.size(); ++i) {
        char c = buffer[i];
        if (c == '"') ++quotes;
        // The parity of the quotes seen so far decides whether a ";" ends the command. In `echo
        // "a;b";x` the first ";" follows one quote and is kept, while the second follows two
        // quotes and ends the command.
        if (!(quotes & 1) && c == ';') break;
        if (c == '\n' || c == '\r') break;
    }
    std::string command = buffer.substr(0, i);
    // The separator is dropped together with the command. When no separator is found, the whole
    // buffer is consumed.
    buffer.erase(0, i < buffer.size() ? i + 1 : i);
    return command;
}

std::vector<std::string> tokenize(const std::string& command) {
    std::vector<std::string> words;
    std::size_t i = 0, n = command.size();
    while (i < n) {
        while (i < n && static_cast<unsigned char>(command[i]) <= ' ') ++i;
        if (i >= n) break;
        // A "//" at the start of a word ends the command, and the rest of it is ignored.
        if (command.compare(i, 2, "//") == 0) break;
        if (command[i] == '"') {
            std::size_t end = command.find('"', i + 1);
            // An unclosed quote runs to the end of the command.
            if (end == std::string::npos) end = n;
            words.push_back(command.substr(i + 1, end - i - 1));
            i = end < n ? end + 1 : n;
            continue;
        }
        std::size_t start = i;
        // A quote or "//" inside a bare word ends that word, so `a"b"` gives the two words a and
        // b.
        while (i < n && static_cast<unsigned char>(command[i]) > ' ' && command[i] != '"' &&
               command.compare(i, 2, "//") != 0)
            ++i;
        words.push_back(command.substr(start, i - start));
    }
    return words;
}

std::string joinFrom(const std::vector<std::string>& words, std::size_t first) {
    std::string out;
    for (std::size_t i = first; i < words.size(); ++i) {
        if (i > first) out += ' ';
        out += words[i];
    }
    return out;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace gamesim
