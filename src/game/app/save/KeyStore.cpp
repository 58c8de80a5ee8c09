/*
 * Shortens repeated keys by numbering them in order of first appearance. Add serves the writing
 * side and Get the reading side; both fill the table by the same rule, so positions agree as long
 * as keys are read in the order they were written. Adding hp, mp, hp writes hp, mp, $0, and Get
 * turns that back.
 */
#include "game/app/save/KeyStore.h"

#include <charconv>

namespace Framework {
namespace {

constexpr char kReferenceMark = '$';
/// "$-1" is an ordinary key.
constexpr int kNotAReference = -1;

int ReferencedPosition(const std::string& text) {
    if (!text.starts_with(kReferenceMark)) return kNotAReference;
    int position = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + 1, end, position);
    // The whole rest must be a number that fits: "$12" is a reference, while "$", "$1x" and a
    // number too large for int are ordinary keys.
    return error == std::errc() && stop == end ? position : kNotAReference;
}

}  // namespace

bool KeyStore::IsReference(const std::string& text) {
    return ReferencedPosition(text) != kNotAReference;
}

std::string KeyStore::Add(const std::string& key) {
    const auto [entry, isNew] = _positions.try_emplace(key, _keys.size());
    if (!isNew) return kReferenceMark + std::to_string(entry->second);
    _keys.push_back(key);
    return key;
}

std::optional<std::string> KeyStore::Get(const std::string& text) {
    const int position = ReferencedPosition(text);
    if (position == kNotAReference) {
        Add(text);
        return text;
    }
    // "$-2" parses as a reference, so negative positions are refused here too.
    if (position < 0 || static_cast<std::size_t>(position) >= _keys.size()) return std::nullopt;
    return _keys[position];
}

}  // namespace Framework
