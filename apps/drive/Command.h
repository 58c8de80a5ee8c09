#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace drive {

class Session;

/// The words of a script line after the command's name. Reading a missing or malformed one throws.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    size_t Count() const { return _words.size(); }
    bool Has(size_t index) const { return index < _words.size(); }
    const std::string& Word(size_t index) const;
    float Number(size_t index) const;
    /// The words from that one on, joined by spaces.
    std::string Rest(size_t index) const;

private:
    std::vector<std::string> _words;
};

/// One verb of the script language. A constant of this type at namespace scope adds it to the table; it fails by
/// throwing.
struct Command {
    using Action = void (*)(Session&, const Arguments&);

    /// `usage` is the name and its parameters, such as "wait SECONDS".
    Command(std::string usage, std::string help, Action run);

    static const std::map<std::string, const Command*>& Table();
    static std::string HelpText();

    std::string usage;
    std::string help;
    Action run;
};

}  // namespace drive
