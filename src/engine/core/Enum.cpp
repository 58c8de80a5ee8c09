/*
 * Turns the text of an enum's declaration into a list of names and int values, and looks entries
 * up in either direction by a linear search.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <sstream>

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    std::istringstream list{std::string(declaration)};
    // Wide, so that a last entry of the largest int leaves no overflow behind it.
    long long next = 0;
    for (std::string item; std::getline(list, item, ',');) {
        std::erase(item, ' ');
        if (item.empty()) continue;
        const size_t equals = item.find('=');
        // Base 0 reads hex and octal too. "Body, Head, Heart = 5" gives 0, 1 and 5, and a name
        // after those would get 6.
        if (equals != std::string::npos) next = std::stoi(item.substr(equals + 1), nullptr, 0);
        _entries.push_back({item.substr(0, equals), static_cast<int>(next++)});
    }
}

std::string EnumTable::NameOf(int value) const {
    // Where names share a value, the first declared is found.
    const auto entry = std::ranges::find(_entries, value, &Entry::value);
    return entry != _entries.end() ? entry->name : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::name);
    return entry != _entries.end() ? std::optional(entry->value) : std::nullopt;
}

}  // namespace engine
