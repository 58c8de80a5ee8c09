/*
 * Keeps the script verbs in a table that fills itself as Command objects are constructed; lookups
 * and the help text read that same map. Arguments checks each access and reports a missing word or
 * bad number as std::invalid_argument.
 */
#include "apps/drive/Command.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/NumberText.h"

namespace drive {
namespace {

std::map<std::string, const Command*>& Commands() {
    // A function-local static is created on first use, so commands at namespace scope can register
    // whichever source file is initialized first.
    static std::map<std::string, const Command*> commands;
    return commands;
}

}  // namespace

const std::string& Arguments::Word(size_t index) const {
    if (!Has(index)) throw std::invalid_argument("an argument is missing (see --help)");
    return _words[index];
}

float Arguments::Number(size_t index) const {
    const std::optional<float> number = engine::TryParseFloat(Word(index));
    if (!number || !std::isfinite(*number))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", Word(index)));
    return *number;
}

std::string Arguments::Rest(size_t index) const {
    std::string rest = Word(index);
    while (Has(++index)) rest += " " + _words[index];
    return rest;
}

Command::Command(std::string usageText, std::string helpText, Action action)
    : usage(std::move(usageText)), help(std::move(helpText)), run(action) {
    // Without a space, find gives npos and the whole usage is the key: "tap PATH" becomes "tap",
    // "release" stays. The table keeps this address, so a command must stay where it was
    // constructed.
    Commands()[usage.substr(0, usage.find(' '))] = this;
}

const std::map<std::string, const Command*>& Command::Table() {
    return Commands();
}

std::string Command::HelpText() {
    std::string text = "Commands, one to a line:\n";
    for (const auto& [name, command] : Table()) text += fmt::format("  {:<32}{}\n", command->usage, command->help);
    return text;
}

}  // namespace drive
