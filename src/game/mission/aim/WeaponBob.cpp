/*
 * Moves the weapon through two objects: this one sways at the hip or glides to the eye, and
 * _reloadObject, the weapon's parent, carries the reload moves. OnFrame picks sway or glide and,
 * on top of it, steps a running reload. Both ways to start a reload go through BeginReload, which
 * records the rest pose and the timing that StepReload then follows until ReloadTime is over. A
 * weapon must be set before a reload starts, since its time comes from the weapon's data.
 */
#include "game/mission/aim/WeaponBob.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "game/content/weapons/WeaponData.h"
#include "game/mission/GameTime.h"
#include "game/mission/LevelController.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/mission/weapon/Weapon.h"

namespace Player {
namespace {

/// Turns are measured for each frame at this rate.
constexpr float TurnFrameRate = 60;
/// The moves fit in only when the reload is this many times as long as its clip.
constexpr float RoomForMoves = 1.3f;
// Left between the end of the clip and the end of the reload.
constexpr float RestAfterClipSeconds = 0.3f;

engine::Animator& HeldWeaponAnimator() {
    return *LevelController::Instance()->GetPlayer()->WeaponAnimation();
}

}  // namespace

REGISTER_TYPE(WeaponBob);

void WeaponBob::Reflect(engine::Type<WeaponBob>& type) {
    type.Field("_bobSensivity", &WeaponBob::_bobSensivity)
        .Field("_bobSmoothness", &WeaponBob::_bobSmoothness)
        .Field("_positionBobSensivity", &WeaponBob::_positionBobSensivity)
        .Field("_positionBobSmoothness", &WeaponBob::_positionBobSmoothness)
        .Field("_aimSpeed", &WeaponBob::_aimSpeed)
        .Field("_reloadCurve", &WeaponBob::_reloadCurve)
        .Field("_reloadMovingTime", &WeaponBob::_reloadMovingTime)
        .Field("_reloadObject", &WeaponBob::_reloadObject)
        .Field("_reloadBobMultiplier", &WeaponBob::_reloadBobMultiplier);
}

void WeaponBob::OnFirstFrame() {
    _startPosition = Object().LocalPosition();
    _followTarget = Object().Parent();
    // Starting from the present direction makes the first measured turn zero.
    _lastForward = _followTarget->Forward();
    fireAnimation = Object().AddComponent<engine::ClipPlayer>();
    for (const char* name : {"FireShou", "FireXian", "FireChongfeng"}) {
        fireAnimation->AddClip(*engine::Resources::Load<engine::AnimationClip>(name), name);
    }
}

void WeaponBob::SetWeapon(engine::Ref<Weapon> weapon) {
    _weapon = weapon;
    // The parent comes first, because the pose below is relative to it.
    weapon->Object().SetParent(_reloadObject);
    weapon->Object().SetLocalPose({}, {}, engine::Vector3(1));
}

float WeaponBob::ReloadTime() const {
    return _weapon->Data()->UpgradedParams().ReloadTime();
}

void WeaponBob::OnFrame() {
    if (!_weapon || GameTime::Paused()) return;
    // A frame of zero length must not reach Sway, which divides by it.
    _aiming || engine::Time::Delta() == 0 ? GlideToEye() : Sway();
    if (_reloading) StepReload();
}

void WeaponBob::GlideToEye() {
    const float delta = engine::Time::Delta();
    const engine::Vector3 here = Object().LocalPosition();
    // The scope's place in the parent's space is how far it is off the eye. Subtracting it from
    // the weapon's place brings the scope to the parent's origin: a scope at x 0.2 moves the
    // weapon by -0.2. Without a scope the weapon stays where it is.
    const engine::Vector3 offEye =
        _weapon->Scope() ? _followTarget->ToLocalPoint(_weapon->Scope()->Position()) : engine::Vector3();
    Object().SetLocalPosition(engine::SmoothDamp(here, here - offEye, _aimVelocity, 1 / _aimSpeed, delta));
    Object().SetLocalRotation(engine::Lerp(Object().LocalRotation(), engine::Quaternion(), _bobSmoothness * delta));
}

// The turns made with the scope up are caught up with on the first frame at the hip.
void WeaponBob::Sway() {
    const float delta = engine::Time::Delta();
    const engine::Vector3 forward = _followTarget->Forward();
    // The change of direction is scaled to one frame at 60 per second, so the sway doesn't depend
    // on the frame rate: at 30 per second the change is twice as large and is divided by 2.
    const engine::Vector2 turn(
        Object().ToLocalDirection((forward - std::exchange(_lastForward, forward)) / (delta * TurnFrameRate)));
    // The multiplier changes how fast the position catches up during a reload, not how far it
    // swings.
    const float rate = _positionBobSmoothness * (_reloading ? _reloadBobMultiplier : 1);
    const engine::Vector3 position = _startPosition + engine::Vector3(turn * _positionBobSensivity, 0);
    const engine::Quaternion rotation = engine::FromEuler(turn.y * _bobSensivity.y, turn.x * _bobSensivity.x, 0);
    Object().SetLocalPosition(engine::Lerp(Object().LocalPosition(), position, rate * delta));
    Object().SetLocalRotation(engine::Lerp(Object().LocalRotation(), rotation, _bobSmoothness * delta));
}

void WeaponBob::StartReloadAnimation() {
    const float clipSeconds = AnimatorExt::GetClipLength(&HeldWeaponAnimator(), "Reload");
    // With a clip of 2 s, a reload of 4 s passes 2.6, and the weapon is back at 4 - 2 - 0.3 = 1.7
    // s. A short clip can make that time negative (0.5 s in 0.7 s gives -0.1); StepReload then
    // skips the moves and starts the clip at once.
    if (clipSeconds * RoomForMoves < ReloadTime()) {
        animSpeed = 1;
        BeginReload(ReloadTime() - clipSeconds - RestAfterClipSeconds, true);
        HeldWeaponAnimator().Play("WeaponIdle");
    } else {
        // Stretches or squeezes the clip to the reload: 2 s in 1.6 s plays at 1.25.
        animSpeed = clipSeconds / ReloadTime();
        BeginReload(0, true);
        // After BeginReload, which marks the clip as pending; the other way round, StepReload
        // would start it again.
        PlayReloadClip();
    }
}

void WeaponBob::StartReloadAnimationPistol() {
    BeginReload(ReloadTime(), false);
}

void WeaponBob::BeginReload(float backAt, bool withClip) {
    // A reload restarted midway keeps the first rest pose. Taking it again would make the
    // moved-out pose the new rest.
    if (!std::exchange(_reloading, true)) {
        _reloadStartPosition = _reloadObject->LocalPosition();
        _reloadStartRotation = _reloadObject->LocalRotation();
    }
    _reloadStartTime = engine::Time::Now();
    playAnimTime = backAt;
    _clipPending = _withClip = withClip;
}

void WeaponBob::StepReload() {
    const float elapsed = engine::Time::Now() - _reloadStartTime;
    // Half at most, so that out and back both fit. With 1.7 s and a move of 0.5 s, the weapon goes
    // out until 0.5, holds until 1.2 and is back at 1.7.
    const float moveSeconds = std::min(playAnimTime / 2, _reloadMovingTime);
    if (moveSeconds <= 0 || elapsed >= playAnimTime) {
        PoseForReload(0);
    } else if (elapsed < playAnimTime - moveSeconds) {
        PoseForReload(_reloadCurve.Evaluate(std::min(elapsed / moveSeconds, 1.0f)));
    } else {
        PoseForReload(1 - _reloadCurve.Evaluate(1 - (playAnimTime - elapsed) / moveSeconds));
    }

    if (_clipPending && elapsed >= playAnimTime) PlayReloadClip();
    if (elapsed < ReloadTime()) return;
    _reloading = false;
    // A pistol's reload plays no clip, so its animator is left as it is.
    if (_withClip) HeldWeaponAnimator().SetSpeed(1);
}

void WeaponBob::PoseForReload(float share) {
    const engine::Quaternion turned =
        engine::FromEuler(engine::ToEuler(_reloadStartRotation) + _weapon->ReloadingRot());
    // ReloadingPos is a place to reach, while ReloadingRot is added to the resting angles. The
    // unclamped blend lets a curve that goes past 1 overshoot in position.
    _reloadObject->SetLocalPosition(engine::LerpUnclamped(_reloadStartPosition, _weapon->ReloadingPos(), share));
    _reloadObject->SetLocalRotation(engine::Lerp(_reloadStartRotation, turned, share));
}

void WeaponBob::PlayReloadClip() {
    _clipPending = false;
    HeldWeaponAnimator().Play("Reload");
    HeldWeaponAnimator().SetSpeed(animSpeed);
}

}  // namespace Player

// Names must match exactly, and the first match counts.
float AnimatorExt::GetClipLength(const engine::Animator* animator, std::string_view clip) {
    if (!animator || !animator->Controller()) return 0;
    for (const auto& candidate : animator->Controller()->Clips()) {
        if (candidate->AssetName() == clip) return candidate->Length();
    }
    return 0;
}
