/*
 * Describes assets by name and type, and hands new ones to the world's ownership before enabling
 * them.
 */
#include "engine/scene/Asset.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {

REGISTER_TYPE(TextAsset);

std::string Asset::Describe() const {
    return fmt::format("{} ({})", _assetName, Reflection().name);
}

Asset& AdoptAsset(std::unique_ptr<Asset> asset, const TypeInfo& type) {
    auto& adopted = static_cast<Asset&>(State().ownership.Adopt(std::move(asset), type));
    // An exception here is logged, and the asset is still returned.
    Guarded(&adopted, [&] { adopted.OnEnable(); });
    return adopted;
}

}  // namespace engine
