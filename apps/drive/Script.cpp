/*
 * Reads a script line by line from a file or standard input and splits each line into words. Every
 * line read is counted, blank ones and comments included, so that a restarted process can go on at
 * the same place.
 */
#include "apps/drive/Script.h"

#include <fmt/format.h>
#include <unistd.h>

#include <iomanip>
#include <sstream>

namespace drive {
namespace {

std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // Blanks are skipped before the peek, so "#" opens a comment only where a word would begin:
    // `tap A#1 # x` gives "tap" and "A#1".
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

/// Unbuffered, so that the process that follows a restart finds the rest.
bool ReadStandardInputLine(std::string& line) {
    line.clear();
    for (char character; read(STDIN_FILENO, &character, 1) == 1; line += character) {
        if (character == '\n') return true;
    }
    return !line.empty();
}

}  // namespace

Script::Script(std::string path, int linesDone) : _path(std::move(path)) {
    if (!_path.empty()) {
        _file.open(_path);
        if (!_file) throw std::runtime_error("the script " + _path + " cannot be read");
        while (_linesDone < linesDone && ReadLine()) continue;
    }
    // Lines of standard input are not skipped, because the process before the restart has already
    // consumed them; only the count is carried over.
    _linesDone = linesDone;
}

std::optional<std::vector<std::string>> Script::Next() {
    while (ReadLine()) {
        if (auto words = WordsOf(_line); !words.empty()) return words;
    }
    return std::nullopt;
}

std::string Script::Where() const {
    return fmt::format("{}:{}: {}", _path.empty() ? "input" : _path, _linesDone, _line);
}

bool Script::ReadLine() {
    const bool read = _path.empty() ? ReadStandardInputLine(_line) : static_cast<bool>(std::getline(_file, _line));
    _linesDone += read;
    return read;
}

}  // namespace drive
