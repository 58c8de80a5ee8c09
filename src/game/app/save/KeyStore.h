#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Framework {

/// The key table of one document: a key is spelled out where it first occurs and is "$position" from then on.
class KeyStore {
public:
    /// The text to write for a key.
    std::string Add(const std::string& key);
    /// The key that a text read stands for; none when it points outside the table.
    std::optional<std::string> Get(const std::string& text);
    /// Whether a text read would stand for an earlier key, so that no key may be spelled so.
    static bool IsReference(const std::string& text);

private:
    std::vector<std::string> _keys;
    std::unordered_map<std::string, std::size_t> _positions;
};

}  // namespace Framework
