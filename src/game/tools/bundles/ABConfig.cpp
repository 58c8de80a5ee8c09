/*
 * Loads the downloader's configuration from a JSON resource and fills in defaults for what is
 * missing.
 */
#include "game/tools/bundles/ABConfig.h"

#include "engine/scene/Resources.h"
#include "engine/services/Device.h"
#include "engine/services/FileSystem.h"
#include "game/tools/JsonText.h"
#include "game/tools/TarrowLog.h"

ABConfig ABConfig::Load() {
    const auto resource = engine::Resources::Load<engine::TextAsset>("AssetBundle/config");
    const engine::Json stored = JsonText::ParseObject(resource ? resource->Text() : "");
    ABConfig config{JsonText::Of(stored, "version"),
                    static_cast<ABPath>(JsonText::IntOf(stored, "pathType").value_or(0))};
    // Done before the check for the resource, so a configuration that exists but has no version
    // gets the date too.
    if (config.version.empty()) config.version = engine::DateTime::Now().ToString("yyyyMMdd");
    if (resource) return config;

    TarrowLog::Error(std::string("找不到版本文件！") + CONFIG_PATH);
    // Outside the editor the defaults stay in memory, and the next Load makes them again.
    if (engine::Device::Get().isEditor) {
        const std::string path = engine::Device::Get().streamingAssetsPath + "/" + CONFIG_PATH;
        engine::FileSystem::Get().CreateDirectory(engine::path::Parent(path));
        engine::FileSystem::Get().WriteAtomically(
            path, engine::Json(engine::Json::Object{{"version", config.version}, {"pathType", "0"}}).Dump());
    }
    return config;
}
