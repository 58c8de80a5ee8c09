/*
 * Stages what the player sees and hears of a shot whose hits are already in _hits. ShowFeedbacks
 * sends out tracers, and routines wait a time proportional to the distance before people and props
 * react. On the kill camera's path, ShowKillCam subscribes KillCamHit to the camera's Finished
 * event, and the reactions come from there. No damage is dealt here.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/content/weapons/WeaponData.h"
#include "game/level/events/EventManager.h"
#include "game/level/events/Hitable.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/aim/WeaponBob.h"
#include "game/mission/killcam/KillCam.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/mission/weapon/FakeBullet.h"
#include "game/mission/weapon/Weapon.h"
#include "game/people/Person.h"

namespace Player {
namespace {

// A miss carries neither a person nor a prop, so nothing reacts to it. The direction is negated to
// point back towards the shooter.
void React(const HitInfo& hit, engine::Vector3 point, KillType zone) {
    if (hit.person) hit.person->DoFeedBack(point, -hit.direction, hit.HitObject(), zone);
    if (hit.hitable) hit.hitable->DoFeedBack();
}

}  // namespace

// The routines take their hits by value, so a later shot that changes _hits cannot alter reactions
// that are still waiting.
void CharacterShooter::ShowFeedbacks(bool hasWantedPerson) {
    if (_hits.empty()) return;
    if (_weaponData->UpgradedParams().ShotCount() < 2) {
        StartRoutine(ShotFeedback(_hits, hasWantedPerson));
    } else {
        for (const HitInfo& pellet : _hits) StartRoutine(PelletFeedback(pellet, hasWantedPerson));
    }
}

engine::Routine CharacterShooter::ShotFeedback(std::vector<HitInfo> hits, bool hasWantedPerson) {
    _weapon->CustomShootFeedback() ? _weapon->CustomShoot(_offsetRay) : FireTracer(hits.front(), hits.front().hitType);
    const float multiplier = _weapon->KillDelayMultiplier();
    float elapsed = 0;
    // The state is read again every frame, so the limit changes if the kill camera starts during
    // the wait. With _killDelay at 0.01, a multiplier of 1 and a first hit 50 units away, the
    // limit is 0.5 seconds. All hits react together, timed by the first.
    for (bool arrived = false; !arrived;) {
        elapsed += engine::Time::Delta();
        const bool onKillCam = LevelController::Instance()->State() == LevelController::LevelState::KillCam;
        arrived = elapsed > (onKillCam ? _bulletTrail->delay : multiplier * DelayTo(hits.front()));
        AWAIT(engine::NextFrame());
    }
    if (!hasWantedPerson) NotifyShot();
    for (const HitInfo& hit : hits) React(hit, hit.point, hit.killType);
}

// A pellet is always shown as a Concrete impact and a Body hit, whatever it struck, and the
// weapon's delay multiplier is not applied.
engine::Routine CharacterShooter::PelletFeedback(HitInfo hit, bool hasWantedPerson) {
    FireTracer(hit, HitType::Concrete);
    AWAIT(engine::Seconds(DelayTo(hit)));
    if (!hasWantedPerson) NotifyShot();
    React(hit, hit.point, KillType::Body);
}

void CharacterShooter::FireTracer(const HitInfo& hit, HitType type) {
    _bulletTrail->Shoot(hit.point, hit.normal, _cameraMovement->CurrentZoom() != 1, type, hit.HitObject());
}

float CharacterShooter::DelayTo(const HitInfo& hit) const {
    return _killDelay * engine::Distance(Object().Position(), hit.point);
}

float CharacterShooter::KillDelay() const {
    return _hits.empty() ? 0 : _weapon->KillDelayMultiplier() * DelayTo(_hits.front());
}

void CharacterShooter::NotifyShot() {
    // A silenced weapon still raises Fired; only ShotNoise is held back.
    if (!_weaponData->UpgradedParams().Silenced()) EventManager::ThrowEvent(EventManager::EventType::ShotNoise);
    EventManager::ThrowEvent(EventManager::EventType::Fired);
}

void CharacterShooter::ShowKillCam() {
    _cameraMovement->GetWeaponBob()->Object().SetActive(true);
    _cameraMovement->SetEnableWeaponCamera(true);
    SetShowWeapon(true);
    _weaponAnimation->Play("WeaponIdle");
    StartRoutine(_weapon->FireKillCam());

    if (!_killCam) _killCam = LevelController::Instance()->GetKillCam();
    _killCam->Finished.Add(this, &CharacterShooter::KillCamHit);
    _cameraMovement->GetCamera()->SetEnabled(false);
    _cameraMovement->GetComponent<engine::AudioListener>()->SetEnabled(false);
    ScopeCam()->Object().SetActive(false);
}

void CharacterShooter::KillCamHit() {
    _killCam->Finished.Remove(this, &CharacterShooter::KillCamHit);
    NotifyShot();
    // Bodies may have moved since the shot, so InstantPoint is used. Looping over a copy stays
    // valid even if a reaction changes _hits.
    for (const HitInfo& hit : std::vector(_hits)) React(hit, hit.InstantPoint(), hit.killType);
    ScopeCam()->Object().SetActive(true);
    _cameraMovement->ResetZoom();
}

}  // namespace Player
