/*
 * Searches each frame until the city is found, and swaps its materials on the frame after that.
 */
#include "game/level/props/materials/CityMaterial.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(City);
REGISTER_TYPE(CityMaterial);

void CityMaterial::Reflect(engine::Type<CityMaterial>& type) {
    type.Field("_original", &CityMaterial::_original).Field("_newMaterial", &CityMaterial::_newMaterial);
}

void CityMaterial::OnFrame() {
    if (!_newMaterial) return;
    if (!city) {
        city = engine::FindComponent<City>();
        return;
    }
    for (engine::Renderer* renderer : city->Object().GetComponentsInChildren<engine::Renderer>()) {
        if (renderer->SharedMaterial() == _original) renderer->SetSharedMaterial(_newMaterial);
    }
    // The swap happens once, so renderers added to the city later keep the material they come
    // with.
    engine::Destroy(this);
}
