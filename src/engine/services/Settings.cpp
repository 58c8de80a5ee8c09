/*
 * Joins two maps: the declared defaults, shared by the whole program, and the values chosen for
 * this run. A default also fixes its setting's type, so writes are checked against it. Reads take
 * the chosen value first and fall back to the default.
 */
#include "engine/services/Settings.h"

#include <optional>

#include "engine/core/NumberText.h"

namespace engine {
namespace {

const Settings::Value& DefaultOfSetting(std::string_view key) {
    const auto declared = Settings::Declared().find(key);
    if (declared == Settings::Declared().end()) {
        throw std::invalid_argument("there is no setting \"" + std::string(key) + "\"");
    }
    return declared->second;
}

[[noreturn]] void ThrowSettingType(std::string_view key) {
    // Indexed by the variant's alternatives, so the order must match Settings::Value: an int
    // default has index 1, "a whole number".
    constexpr const char* kTypeNames[] = {"true or false", "a whole number", "a number", "a text"};
    throw std::invalid_argument("the setting \"" + std::string(key) + "\" must be " +
                                kTypeNames[DefaultOfSetting(key).index()]);
}

std::optional<Settings::Value> ReadLike(const Settings::Value& model, std::string_view text) {
    if (std::holds_alternative<bool>(model)) return TryParseBool(text);
    if (std::holds_alternative<int>(model)) return TryParseInt(text);
    if (std::holds_alternative<float>(model)) return TryParseFloat(text);
    // Text always succeeds; only the three parsers can give an empty result.
    return std::string(text);
}

}  // namespace

Settings::Values& Settings::Declared() {
    // Built on first use, so Setting objects at file scope can register whatever order the source
    // files are initialised in.
    static Values declared;
    return declared;
}

void Settings::Set(std::string_view key, Value value) {
    const Value& model = DefaultOfSetting(key);
    // A whole number suits a float setting: 5 is stored as 5.0f. Without this the index check
    // would reject it, and Setting<float>::Get needs a float.
    if (std::holds_alternative<float>(model) && std::holds_alternative<int>(value)) {
        value = static_cast<float>(std::get<int>(value));
    }
    if (value.index() != model.index()) ThrowSettingType(key);
    _chosen.insert_or_assign(std::string(key), std::move(value));
}

void Settings::SetFromText(std::string_view key, std::string_view text) {
    const auto value = ReadLike(DefaultOfSetting(key), text);
    if (!value) ThrowSettingType(key);
    Set(key, *value);
}

const Settings::Value& Settings::ValueOf(std::string_view key) const {
    const auto chosen = _chosen.find(key);
    return chosen == _chosen.end() ? DefaultOfSetting(key) : chosen->second;
}

}  // namespace engine
