#pragma once

#include "game/mission/powerups/PowerupData.h"

namespace Player::Powerup {

/// Precision: larger hit zones, no wind or drop, any hit kills, and markers on what the aim rests on.
class PowerBullet : public PowerupData {
public:
    static void Reflect(engine::Type<PowerBullet>& type);

protected:
    void Begin() override;
    void Step() override;
    void Finish() override { HideMarkers(); }

private:
    void MakeMissingMarkers();
    void HideMarkers();

    float _headColliderScale = 0;
    float _bodyColliderScale = 0;
    engine::Ref<engine::SceneObject> _marker;
    int _maxMarkerCount = 0;
    std::vector<engine::Ref<engine::SceneObject>> _markers;
};

}  // namespace Player::Powerup
