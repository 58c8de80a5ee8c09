#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace drive {

/// The lines of a file or of standard input, as words. Double quotes join words, and "#" starts a comment.
class Script {
public:
    /// An empty path is standard input. It goes on after `linesDone` lines, which a restart has behind it.
    Script(std::string path, int linesDone);

    /// The words of the next line that has any; nothing at the end.
    std::optional<std::vector<std::string>> Next();
    int LinesDone() const { return _linesDone; }
    /// The file, number and text of the last line read.
    std::string Where() const;

private:
    bool ReadLine();

    std::string _path;
    std::ifstream _file;
    std::string _line;
    int _linesDone = 0;
};

}  // namespace drive
