#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Type;
}

/// Every bundle that the game knows, with its size and contents. Lookups give null for no match.
class BundleManifest {
public:
    struct Bundle {
        static void Reflect(engine::Type<Bundle>& type);

        std::string Name;
        uint32_t Crc = 0;
        int64_t Size = 0;
        /// It ships inside the app and is never downloaded.
        bool Included = false;
        bool Preload = false;
        bool IsScene = false;
        std::vector<std::string> Assets;
        std::vector<std::string> Dependencies;
    };

    static void Reflect(engine::Type<BundleManifest>& type);
    /// None for a text that is not a manifest.
    static std::optional<BundleManifest> Decode(std::string_view text);

    bool IsLoaded() const { return !Bundles.empty(); }
    /// The one lookup that ignores letter case.
    const Bundle* Get(std::string_view name) const;
    const Bundle* FindBundleAsset(std::string_view assetName) const { return FindHolder(assetName, false); }
    const Bundle* FindBundleScene(std::string_view sceneName) const { return FindHolder(sceneName, true); }
    bool BundleExists(std::string_view bundleName) const;

    std::vector<Bundle> Bundles;

private:
    const Bundle* FindHolder(std::string_view name, bool isScene) const;
};
