/*
 * Picks one set of materials on waking and gives it to every renderer below the object. VariantOf
 * makes the choice for one material at a time from the authored list.
 */
#include "game/delivery/looks/RandomMaterialChooser.h"

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "game/delivery/RandomGenerator.h"
#include "game/events/random/RandomLevelController.h"

REGISTER_TYPE(RandomMaterialChooser);

void RandomMaterialChooser::Reflect(engine::Type<RandomMaterialChooser>& type) {
    type.Field("_materialList", &RandomMaterialChooser::_materialList);
}

void RandomMaterialChooser::OnWake() {
    const auto renderers = Object().GetComponentsInChildren<engine::Renderer>();
    if (renderers.empty()) return;
    std::vector<engine::Ref<engine::Material>> chosen;
    // Only the first renderer's materials are looked at, and the same picks go to all, so the
    // parts of one object match each other.
    for (const auto& material : renderers.front()->SharedMaterials()) chosen.push_back(VariantOf(material));
    for (const auto& renderer : renderers) renderer->SetSharedMaterials(chosen);
}

engine::Ref<engine::Material> RandomMaterialChooser::VariantOf(engine::Ref<engine::Material> material) const {
    std::vector<engine::Ref<engine::Material>> variants = _materialList;
    std::erase_if(variants, [&](const auto& other) {
        // For a material named "Rock", "Rock_Moss" and "OldRock" stay in the list and "Stone"
        // goes.
        return !engine::text::Contains(other->AssetName(), material->AssetName());
    });
    // Without a variant the material stays as it is, and no random number is drawn.
    if (variants.empty()) return material;
    const auto seeded = RandomMission::RandomLevelController::Random();
    Framework::IRandom& random = seeded ? *seeded : Framework::RandomGenerator::Plexa();
    return variants.at(random.Range(0, static_cast<int>(variants.size())));
}
