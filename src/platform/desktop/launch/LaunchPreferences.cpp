/*
 * Brings the stored preferences in line with this launch: a remote configuration tied to the
 * content's build number, the cached bundle manifest and its folder, and the graphics level.
 */
#include "platform/desktop/launch/LaunchPreferences.h"

#include "engine/bundles/BundleCache.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Resources.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Preferences.h"

namespace platform {
namespace {

std::string ContentBuildNumber() {
    constexpr std::string_view kKey = "BuildNumber:";
    const auto record = engine::Resources::Load<engine::TextAsset>("BuildInfo");
    // Without a record the text is empty, no line matches, and the function throws.
    for (const std::string& line : engine::text::Split(record ? record->Text() : "", '\n')) {
        if (line.starts_with(kKey)) return engine::text::Trim(line.substr(kKey.size()));
    }
    throw std::runtime_error("--remote-config needs a build number, and the content has none");
}

}  // namespace

std::string ReadRemoteConfig(const std::string& path) {
    std::string text = engine::FileSystem::Get().ReadAll(path);
    try {
        // The members are not used; asking for them makes a document that is no object fail here.
        engine::Json::Parse(text).Members();
    } catch (const engine::JsonError& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
    return text;
}

void StoreRemoteConfig(const std::string& document) {
    // The build number is found before anything is stored, so a failure there leaves both entries
    // as they were.
    engine::Preferences::Get().SetString("RemoteConfig.CacheVersion", ContentBuildNumber());
    engine::Preferences::Get().SetString("RemoteConfig.CacheData", document);
}

void DropStaleBundles() {
    constexpr std::string_view kKey = "Bundles.ManifestCacheData";
    engine::Preferences& preferences = engine::Preferences::Get();
    if (preferences.GetString(kKey) == engine::Resources::ReadFile("Bundles/Manifest")) return;
    // The folder goes first: if removing it throws, the old manifest stays and the next call tries
    // again.
    engine::FileSystem::Get().RemoveDirectory(engine::BundleCache::Folder());
    preferences.DeleteKey(kKey);
}

void StoreQuality(std::optional<int> chosen) {
    constexpr std::string_view kKey = "QualityOptions";
    engine::Preferences& preferences = engine::Preferences::Get();
    const int level = chosen.value_or(preferences.GetInt(kKey, engine::QualitySettings::LevelCount - 1));
    preferences.SetInt(kKey, level);
    engine::QualitySettings::SetLevel(level);
}

}  // namespace platform
