/*
 * Turns on the shooting aids once in Begin, then at the end of each frame runs a test shot and
 * marks what it would hit. The markers live in a fixed set of slots and are parented to their
 * targets, so Step refills lost slots first, hides all markers and then places them anew. Finish
 * only hides the markers and leaves the mission settings from Begin as they are.
 */
#include "game/mission/powerups/PowerBullet.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/content/weapons/WeaponData.h"
#include "game/mission/LevelController.h"
#include "game/mission/sight/SightControl.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"

namespace Player::Powerup {

REGISTER_TYPE(PowerBullet);

void PowerBullet::Reflect(engine::Type<PowerBullet>& type) {
    type.Base<PowerupData>()
        .Field("_headColliderScale", &PowerBullet::_headColliderScale)
        .Field("_bodyColliderScale", &PowerBullet::_bodyColliderScale)
        .Field("_marker", &PowerBullet::_marker)
        .Field("_maxMarkerCount", &PowerBullet::_maxMarkerCount);
}

void PowerBullet::Begin() {
    LevelController& mission = *LevelController::Instance();
    mission.SetScalePersonBodyColliders(_bodyColliderScale);
    mission.SetScalePersonHeadColliders(_headColliderScale);
    mission.SetUseBallistics(false);
    mission.SetDisableWind(true);
    mission.HitKillEnabled = true;

    CharacterShooter& shooter = *mission.GetPlayer();
    // A shotgun gets neither of these two aids, though it does get the sight helper below.
    if (mission.PlayerWeapon()->WeaponCategory() != WeaponCategory::Shotgun) {
        shooter.SetPrioritizeTargets(true);
        shooter.SetNormalizeHitPoints(true);
    }
    shooter.GetSightControl()->SetShowHelper(true);
    shooter.GetSightControl()->UpdateSight();
    // The floor of 0 keeps a negative authored count from turning into a huge size.
    _markers.assign(std::max(0, _maxMarkerCount), nullptr);
    MakeMissingMarkers();
}

void PowerBullet::MakeMissingMarkers() {
    // A marker goes with whatever it was last attached to.
    for (auto& marker : _markers) {
        if (marker) continue;
        marker = engine::Instantiate(_marker);
        marker->SetActive(false);
    }
}

void PowerBullet::Step() {
    const std::vector<HitInfo> hits = LevelController::Instance()->GetPlayer()->ShootTest();
    MakeMissingMarkers();
    HideMarkers();
    for (size_t i = 0; i < std::min(hits.size(), _markers.size()); ++i) {
        engine::Ref<engine::Collider> anchor = hits[i].hitable ? hits[i].collider : nullptr;
        // A person is marked on the head even where the hit is on the body; anything else must be
        // hitable.
        if (hits[i].person) anchor = hits[i].person->HeadHitCollider();
        // The slot of a skipped hit stays hidden; it does not pass to the next hit.
        if (!anchor) continue;

        const auto sphere = anchor.As<engine::SphereCollider>();
        _markers[i]->SetParent(&anchor->Object());
        // A sphere gives its diameter as the scale, so a radius of 0.15 gives 0.3; any other
        // collider gives 1.
        _markers[i]->SetLocalPose({}, {}, engine::Vector3(sphere ? 2 * sphere->Radius() : 1));
        _markers[i]->SetActive(true);
    }
}

void PowerBullet::HideMarkers() {
    for (const auto& marker : _markers) {
        if (marker) marker->SetActive(false);
    }
}

}  // namespace Player::Powerup
