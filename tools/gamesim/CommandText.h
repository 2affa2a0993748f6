// How the game reads console text: a command buffer is cut into commands at
// ";" (outside quotes) and at line ends (always), and each command is cut into
// words at blanks, with "..." grouping a word and "//" ending the command.
#pragma once

#include <string>
#include <vector>

namespace gamesim {

// Takes the first command off the front of `buffer` (removing it and its
// separator) and returns it. The buffer must not be empty.
std::string takeCommand(std::string& buffer);

// The words of one command as the game tokenizes them.
std::vector<std::string> tokenize(const std::string& command);

// Words from `first` on, joined by single blanks.
std::string joinFrom(const std::vector<std::string>& words, std::size_t first);

// Lower-case copy (command and cvar names match without regard to case).
std::string lower(std::string s);

} // namespace gamesim
