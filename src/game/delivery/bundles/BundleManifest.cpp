/*
 * Reads the manifest text into a list of bundles and searches that list from the front, so the
 * first match wins. The pointers that the lookups return lead into the list and last only while it
 * is left unchanged.
 */
#include "game/delivery/bundles/BundleManifest.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"

void BundleManifest::Bundle::Reflect(engine::Type<Bundle>& type) {
    type.Field("Name", &Bundle::Name).Field("Crc", &Bundle::Crc).Field("Size", &Bundle::Size);
    type.Field("Included", &Bundle::Included).Field("Preload", &Bundle::Preload).Field("IsScene", &Bundle::IsScene);
    type.Field("Assets", &Bundle::Assets).Field("Dependencies", &Bundle::Dependencies);
}

void BundleManifest::Reflect(engine::Type<BundleManifest>& type) {
    type.Field("Bundles", &BundleManifest::Bundles);
}

std::optional<BundleManifest> BundleManifest::Decode(std::string_view text) {
    try {
        BundleManifest manifest;
        // Keys with no field here are skipped, so a manifest with additional entries still reads.
        engine::ReadValue(manifest, engine::Json::Parse(text), engine::UnknownKeys::Ignore);
        return manifest;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

const BundleManifest::Bundle* BundleManifest::Get(std::string_view name) const {
    const auto found = std::ranges::find_if(
        Bundles, [name](const Bundle& bundle) { return engine::text::EqualsIgnoreCase(bundle.Name, name); });
    return found != Bundles.end() ? &*found : nullptr;
}

// Letter case counts here: for a bundle "Harbor", the name "harbor" gives false although Get finds
// it.
bool BundleManifest::BundleExists(std::string_view bundleName) const {
    return std::ranges::count(Bundles, bundleName, &Bundle::Name) > 0;
}

const BundleManifest::Bundle* BundleManifest::FindHolder(std::string_view name, bool isScene) const {
    const auto found = std::ranges::find_if(Bundles, [&](const Bundle& bundle) {
        // The kind must match too, so an asset lookup passes over a scene bundle that lists the
        // same name.
        return bundle.IsScene == isScene && std::ranges::count(bundle.Assets, name) > 0;
    });
    return found != Bundles.end() ? &*found : nullptr;
}
