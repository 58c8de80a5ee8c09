#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"

namespace engine {

/// The values chosen for this run, by dotted key: from settings.json, the command line or a test.
/// Code reads them through a Setting.
class Settings : public Service<Settings> {
public:
    using Value = std::variant<bool, int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Every Setting of the program, with its default.
    static Values& Declared();

    /// Throws std::invalid_argument for a key that no Setting declares, or a value of another type.
    void Set(std::string_view key, Value value);
    /// Like Set, reading the text as the setting's type.
    void SetFromText(std::string_view key, std::string_view text);
    const Value& ValueOf(std::string_view key) const;

private:
    Values _chosen;
};

/// Declares a setting, at file scope where it is used; list it in docs/settings.md.
///
///     const engine::Setting<std::string> kRankServer("arena.rankServer", "");
///     ... kRankServer.Get() ...
template <class T>
class Setting {
public:
    Setting(std::string key, T fallback) : _key(std::move(key)) {
        Settings::Declared().emplace(_key, std::move(fallback));
    }

    T Get() const { return std::get<T>(Settings::Get().ValueOf(_key)); }

private:
    std::string _key;
};

}  // namespace engine
