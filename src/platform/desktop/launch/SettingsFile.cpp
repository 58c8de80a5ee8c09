/*
 * Fills the engine's settings from a JSON file and then from assignments, so an assignment wins
 * over the file for the same key.
 */
#include "platform/desktop/launch/SettingsFile.h"

#include "engine/core/Json.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Settings.h"

namespace platform {
namespace {

engine::Settings::Value SettingValue(const std::string& key, const engine::Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Integers are tested before numbers in general, so that 3 stays an integer and 3.5 becomes a
    // float.
    if (json.IsInteger()) return json.AsInt();
    if (json.IsNumber()) return json.AsFloat();
    if (json.IsString()) return json.AsString();
    throw std::invalid_argument("the setting \"" + key + "\" must be a text, a number, true or false");
}

void ApplySettings(const engine::Json& object, const std::string& prefix) {
    for (const auto& [name, value] : object.Members()) {
        if (value.IsObject()) {
            // The prefix grows with the depth: {"network": {"reachable": false}} sets
            // "network.reachable".
            ApplySettings(value, prefix + name + ".");
        } else {
            engine::Settings::Get().Set(prefix + name, SettingValue(prefix + name, value));
        }
    }
}

}  // namespace

void LoadSettings(const std::string& path, const std::vector<std::string>& assignments) {
    engine::FileSystem& files = engine::FileSystem::Get();
    try {
        if (files.FileExists(path)) ApplySettings(engine::Json::Parse(files.ReadAll(path)), "");
    } catch (const std::exception& error) {
        // Adds the file's name to the message. Entries before the bad one have already been set.
        throw std::runtime_error(path + ": " + error.what());
    }
    for (const std::string& assignment : assignments) {
        // Only the first sign splits: "a=b=c" sets "a" to "b=c".
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) throw std::runtime_error("--setting " + assignment + ": expected key=value");
        engine::Settings::Get().SetFromText(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
}

}  // namespace platform
