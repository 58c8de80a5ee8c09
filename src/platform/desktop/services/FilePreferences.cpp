#include "platform/desktop/services/FilePreferences.h"

#include <charconv>

#include "engine/core/Digest.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/services/FileSystem.h"

namespace platform {
namespace {

using engine::Json;

constexpr const char* kPreferencesBackup = ".bkp";
constexpr const char* kDamagedPreferences = ".damaged";

// A whole number or a text stands as itself. What JSON cannot tell apart or carry (a float, bytes that are not UTF-8)
// stands as a text inside an object that names its kind.
Json EncodePreference(const engine::Preferences::Value& value) {
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    if (const auto* number = std::get_if<float>(&value)) return Json::Object{{"float", fmt::format("{}", *number)}};
    const auto& text = std::get<std::string>(value);
    if (engine::text::Encode(engine::text::Decode(text)) == text) return text;
    return Json::Object{{"bytes", engine::ToBase64(text)}};
}

engine::Preferences::Value DecodePreference(const Json& json) {
    if (json.IsNumber()) return json.AsInt();
    if (json.IsString()) return json.AsString();
    if (const Json* bytes = json.Find("bytes")) return engine::FromBase64(bytes->AsString());
    const std::string& text = json.At("float").AsString();
    float number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) {
        throw std::invalid_argument("\"" + text + "\" is not a number");
    }
    return number;
}

}  // namespace

FilePreferences::FilePreferences(std::string path) : _path(std::move(path)) {
    std::optional<Entries> entries = ReadFile(_path);
    _fileIsGood = entries.has_value();
    if (!entries) entries = ReadFile(_path + kPreferencesBackup);
    if (entries) Restore(*std::move(entries));
}

std::optional<engine::Preferences::Entries> FilePreferences::ReadFile(const std::string& path) {
    engine::FileSystem& files = engine::FileSystem::Get();
    if (!files.FileExists(path)) return std::nullopt;
    try {
        const Json document = Json::Parse(files.ReadAll(path));
        Entries entries;
        for (const auto& [key, value] : document.Members()) entries.emplace(key, DecodePreference(value));
        return entries;
    } catch (const std::exception& error) {
        engine::Log::Error("The preferences in {} cannot be read: {}", path, error.what());
        return std::nullopt;
    }
}

bool FilePreferences::Store(const Entries& entries) {
    engine::FileSystem& files = engine::FileSystem::Get();
    try {
        Json::Object members;
        for (const auto& [key, value] : entries) members.emplace_back(key, EncodePreference(value));
        const std::string temporary = _path + ".tmp";
        files.WriteAll(temporary, Json(std::move(members)).Dump(1));
        if (files.FileExists(_path))
            files.Rename(_path, _path + (_fileIsGood ? kPreferencesBackup : kDamagedPreferences));
        _fileIsGood = true;
        files.Rename(temporary, _path);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("The preferences cannot be written: {}", error.what());
        return false;
    }
}

}  // namespace platform
