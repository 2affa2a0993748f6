/*
 * Splits a script line into words: a trailing carriage return is dropped, blanks and tabs separate
 * words, and a line whose first non-blank character is # is a comment. A double-quoted word may
 * hold blanks and backslash escapes. Every word, quoted or not, then has each ${NAME} replaced by
 * that environment variable's value.
 */
#include "tools/scenario/ScriptReader.h"

#include <cstdlib>

namespace dv {

namespace {

// With HOME set to /h, "${HOME}/x" gives "/h/x". A $ not followed by { is kept, and replaced text
// is not scanned again.
std::string expand(const std::string& word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '$' && i + 1 < word.size() && word[i + 1] == '{') {
            auto end = word.find('}', i + 2);
            if (end == std::string::npos) throw ScriptError("unterminated ${ in " + word);
            std::string name = word.substr(i + 2, end - i - 2);
            const char* v = std::getenv(name.c_str());
            if (!v) throw ScriptError("environment variable " + name + " is not set");
            out += v;
            i = end;
        } else {
            out += word[i];
        }
    }
    return out;
}

} // namespace

std::vector<std::string> splitScriptLine(const std::string& rawLine) {
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words;
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < line.size() && blank(line[i])) ++i;
    // # only starts a comment as the first word; later it is an ordinary character.
    if (i == line.size() || line[i] == '#') return words;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        if (i == line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i];
                if (c == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                // A backslash that is the last character is kept as text, so the quote is then
                // unterminated.
                if (c == '\\' && i + 1 < line.size()) {
                    char n = line[i + 1];
                    switch (n) {
                    case '"': word += '"'; break;
                    case '\\': word += '\\'; break;
                    case 'r': word += '\r'; break;
                    case 'n': word += '\n'; break;
                    case 't': word += '\t'; break;
                    case 'b': word += '\b'; break;
                    // An unknown escape keeps its backslash: \q stays \q.
                    default: word += '\\'; word += n; break;
                    }
                    i += 2;
                    continue;
                }
                word += c;
                ++i;
            }
            if (!closed) throw ScriptError("unterminated quoted word");
            // A closing quote must end the word: "ab"c is an error.
            if (i < line.size() && !blank(line[i])) throw ScriptError("text right after a closing quote");
        } else {
            while (i < line.size() && !blank(line[i])) word += line[i++];
        }
        words.push_back(expand(word));
    }
    return words;
}

} // namespace dv
