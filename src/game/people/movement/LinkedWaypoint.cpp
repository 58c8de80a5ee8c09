/*
 * Keeps a waypoint's links to its neighbours and picks among them at random. Each waypoint
 * registers itself with the level on its first frame, if there is a level.
 */
#include "game/people/movement/LinkedWaypoint.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/MissionDice.h"

REGISTER_TYPE(LinkedWaypoint);

void LinkedWaypoint::Reflect(engine::Type<LinkedWaypoint>& type) {
    type.Base<GroundPoint>().Field("_canGoTo", &LinkedWaypoint::_canGoTo);
}

void LinkedWaypoint::OnFirstFrame() {
    if (const auto level = LevelController::Instance()) level->RegisterLinkedWaypoint(this);
}

engine::Ref<LinkedWaypoint> LinkedWaypoint::Next() const {
    return MissionDice::Pick(_canGoTo);
}

engine::Ref<LinkedWaypoint> LinkedWaypoint::NextInView() {
    // The filtered list is made once and kept, even if it came out empty. Later turns of the view
    // or changes to _canGoTo do not alter it.
    if (!_canGoInView) {
        const Player::CameraMovement& view = *LevelController::Instance()->GetPlayer()->GetCameraMovement();
        std::ranges::copy_if(_canGoTo, std::back_inserter(_canGoInView.emplace()), [&](const LinkedWaypoint* waypoint) {
            return waypoint && view.VerifyView(waypoint->Object().Position() - view.Object().Position());
        });
    }
    return MissionDice::Pick(*_canGoInView);
}

void LinkedWaypoint::RemoveFromGotoList(const LinkedWaypoint* waypoint) {
    std::erase(_canGoTo, waypoint);
}

void LinkedWaypoint::Unlink() {
    // The loop walks a copy, because a waypoint that lists itself would otherwise erase from the
    // list being walked. Its own links stay as they were.
    for (LinkedWaypoint* neighbour : List(_canGoTo)) {
        if (neighbour) neighbour->RemoveFromGotoList(this);
    }
}
