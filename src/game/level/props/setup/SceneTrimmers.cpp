/*
 * Removes objects once, on the first frame, by quality level or by distance to the player.
 */
#include "game/level/props/setup/SceneTrimmers.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/delivery/Quality.h"
#include "game/mission/LevelController.h"
#include "game/mission/weapon/CharacterShooter.h"

REGISTER_TYPE(CityFiller);
REGISTER_TYPE(ClosestChooser);

void CityFiller::OnFirstFrame() {
    if (!App::GetQuality()->CityFillers()) engine::Destroy(&Object());
}

void ClosestChooser::Reflect(engine::Type<ClosestChooser>& type) {
    type.Field("_inverse", &ClosestChooser::_inverse);
}

void ClosestChooser::OnFirstFrame() {
    const engine::Vector3 player = LevelController::Instance()->GetPlayer()->Object().Position();
    const engine::SceneObject* chosen = nullptr;
    float best = 0;
    for (const engine::SceneObject* child : Object().Children()) {
        const float distance = engine::Distance(child->Position(), player);
        // While `best` is 0 the test is "greater", which lets the first child in. Distances 8, 5
        // and 9 then leave 5, or 9 with `_inverse`. On a tie the earlier child stays.
        if (best == 0 || _inverse ? distance > best : distance < best) {
            chosen = child;
            best = distance;
        }
    }
    for (engine::SceneObject* child : Object().Children()) {
        // A second pass is needed because the choice is not settled until the children have all
        // been measured.
        if (child != chosen) engine::Destroy(child);
    }
}
