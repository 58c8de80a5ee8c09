/*
 * Follows a bullet from the muzzle to its target in slow motion and then watches the hit. Show
 * sets up the shot, OnLateFrame runs Fly until _process reaches 1, and Impact hands over to
 * WatchDeath. _process is the share of the way covered, negative while the bullet is still in the
 * barrel, and it drives the time scale, the camera distance and the effects. The bullet moves in
 * game time, while the flight camera eases in real time. CreateBullet must have finished before
 * Show, which uses _bullet unchecked.
 */
#include "game/mission/killcam/KillCam.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/effects/BlurEffect.h"
#include "engine/render/effects/RadialBlurEffect.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Quality.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/level/events/Hitable.h"
#include "game/mission/GameTime.h"
#include "game/mission/Layers.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/killcam/ColorAdjustEffect.h"
#include "game/mission/killcam/KillList.h"
#include "game/mission/killcam/Pellets.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/mission/weapon/Weapon.h"

namespace {

/// Inside the barrel and after the hit, the bullet covers this many units for one of speed.
constexpr float UnitsPerSpeed = 75;
/// The camera swings in from its side only once the bullet is clear of the muzzle.
constexpr float SwingFromProgress = 0.02f;
// At or below this a blur is switched off instead of being drawn.
constexpr float FaintestBlur = 0.1f;
// Brings the brightness back to 1 half a game second after the hit.
constexpr float BrightenRate = 2;
constexpr float RejoinLayersSeconds = 0.5f;

constexpr uint32_t BulletLayer = 1u << Layers::Weapon;
constexpr uint32_t VictimLayer = 1u << Layers::Target;
constexpr uint32_t CrowdLayers = 1u << Layers::People | 1u << Layers::Props;

}  // namespace

REGISTER_TYPE(KillCam);

void KillCam::Reflect(engine::Type<KillCam>& type) {
    type.Field("_baseCamera", &KillCam::_baseCamera)
        .Field("colorCamera", &KillCam::colorCamera)
        .Field("_startOffset", &KillCam::_startOffset)
        .Field("_timeScaleCurve", &KillCam::_timeScaleCurve)
        .Field("_followDistance", &KillCam::_followDistance)
        .Field("_motionBlurCurve", &KillCam::_motionBlurCurve)
        .Field("_blurCurve", &KillCam::_blurCurve)
        .Field("_bulletSpeed", &KillCam::_bulletSpeed)
        .Field("_bulletAcceleration", &KillCam::_bulletAcceleration)
        .Field("_camSideFriction", &KillCam::_camSideFriction)
        .Field("_camLookSpeed", &KillCam::_camLookSpeed)
        .Field("_camLookForward", &KillCam::_camLookForward)
        .Field("_camSideAmplitude", &KillCam::_camSideAmplitude)
        .Field("_camSideSpeed", &KillCam::_camSideSpeed)
        .Field("_camRoll", &KillCam::_camRoll)
        .Field("_camEndFOV", &KillCam::_camEndFOV)
        .Field("_camEndBrightness", &KillCam::_camEndBrightness)
        .Field("_camEndBrightnessTime", &KillCam::_camEndBrightnessTime)
        .Field("_childCamRotProcess", &KillCam::_childCamRotProcess)
        .Field("_dissolveDistance", &KillCam::_dissolveDistance)
        .Field("_stopCamDistance", &KillCam::_stopCamDistance);
    type.Field("_hitViewPullback", &KillCam::_hitViewPullback)
        .Field("_hitableExtraPullback", &KillCam::_hitableExtraPullback)
        .Field("_hitableEndTimeScale", &KillCam::_hitableEndTimeScale)
        .Field("_deathTimeScaleCurve", &KillCam::_deathTimeScaleCurve)
        .Field("_deathTimeScaleDuration", &KillCam::_deathTimeScaleDuration)
        .Field("_timeScaleRecoverSpeed", &KillCam::_timeScaleRecoverSpeed)
        .Field("_deathFOVCurve", &KillCam::_deathFOVCurve)
        .Field("_deathFOVSpeed", &KillCam::_deathFOVSpeed)
        .Field("_deathFOVIntensity", &KillCam::_deathFOVIntensity)
        .Field("_deathCamLookSpeed", &KillCam::_deathCamLookSpeed)
        .Field("_deathCamLookDuration", &KillCam::_deathCamLookDuration)
        .Field("_deathCamFriction", &KillCam::_deathCamFriction)
        .Field("_deathCamEvade", &KillCam::_deathCamEvade)
        .Field("_deathCamRotate", &KillCam::_deathCamRotate)
        .Field("_deathCamMaxDistance", &KillCam::_deathCamMaxDistance)
        .Field("_deathCamShakeIntensity", &KillCam::_deathCamShakeIntensity)
        .Field("_deathCamShakeDuration", &KillCam::_deathCamShakeDuration);
}

void KillCam::OnFirstFrame() {
    // At least one camera is required. Their order matters: the first takes the bullet and the
    // victim, the second the surroundings.
    _cameras = Object().GetComponentsInChildren<engine::Camera>(engine::Inactive::Include);
    _camStartFOV = _cameras.at(0)->FieldOfView();
    _baseCamera->SetActive(false);
    _blur = _baseCamera->GetComponentsInChildren<engine::BlurEffect>(engine::Inactive::Include);
    _radialBlur = _baseCamera->GetComponentsInChildren<engine::RadialBlurEffect>(engine::Inactive::Include);
    if (EffectsOff()) {
        // The lists are emptied along with the effects, so the loops in UpdateFlightEffects and
        // Impact don't touch destroyed ones.
        for (const auto& effect : std::exchange(_blur, {})) engine::Destroy(effect);
        for (const auto& effect : std::exchange(_radialBlur, {})) engine::Destroy(effect);
    }
    if (!_bullet) StartRoutine(CreateBullet());
    isDissolve = false;
    if (!EffectsOff()) KillList::PrepareDissolves();
}

bool KillCam::EffectsOff() {
    return App::GetQuality()->DisableKillCamEffects() || !App::KillEffectEnabled();
}

// Gets the effects and the bullet model ready on the graphics device ahead of the first shot.
// Blurs are passed over when effects are off, since OnFirstFrame destroys them then, and the
// bullet is passed over while the weapon isn't ready.
void KillCam::Prepare() {
    for (const auto& effect : Object().GetComponentsInChildren<engine::ImageEffect>(engine::Inactive::Include)) {
        const bool isBlur = dynamic_cast<engine::BlurEffect*>(effect.Get()) != nullptr ||
                            dynamic_cast<engine::RadialBlurEffect*>(effect.Get()) != nullptr;
        if (!isBlur || !EffectsOff()) engine::GraphicsDevice::Prepare(*effect);
    }
    const engine::Ref<LevelController> mission = LevelController::Instance();
    const engine::Ref<WeaponData> weapon = mission ? mission->PlayerWeapon() : nullptr;
    if (!weapon || !weapon->IsReady()) return;
    const engine::Ref<Player::Weapon> model = weapon->Prefab()->GetComponent<Player::Weapon>();
    if (model && model->KillCamBullet()) engine::GraphicsDevice::PrepareDraws(*model->KillCamBullet());
}

// Leaves _bullet empty when there is no weapon or its model has no kill cam bullet. The wait is
// needed because the prefab is read only once the weapon is ready.
engine::Routine KillCam::CreateBullet() {
    const engine::Ref<WeaponData> weapon = LevelController::Instance()->PlayerWeapon();
    if (!weapon) co_return engine::Log::Warning("No Weapon");
    AWAIT(engine::Until([weapon] { return weapon->IsReady(); }));

    const engine::Ref<Player::Weapon> model = weapon->Prefab()->GetComponent<Player::Weapon>();
    if (!model->KillCamBullet()) co_return;
    _bullet = engine::Instantiate(model->KillCamBullet(), &Object());
    _bullet->SetLocalPose({}, {}, engine::Vector3(1));
    // Negative, because the bullet starts this far behind the muzzle, inside the barrel.
    _bulletStartOffset = -model->BarrelOffset();
    // The bullet gets one frame to set itself up.
    AWAIT(engine::NextFrame());
    _bullet->SetActive(false);
}

// The hit point is in the target's own space, so it moves along with a target that walks on.
void KillCam::Show(const engine::SceneObject& start, engine::SceneObject& target, engine::Vector3 hitPoint) {
    LevelController& mission = *LevelController::Instance();
    AudioManager::Instance()->PlayAudio("子弹飞行", false, 1);
    mission.SetState(LevelController::LevelState::KillCam);
    isHitable = target.GetComponent<Hitable>();

    const engine::SceneObject& eye = mission.GetPlayer()->GetCameraMovement()->Object();
    _baseCamera->SetActive(true);
    // The offset is turned into the eye's directions, so the view starts from the same place
    // relative to the player's aim.
    _baseCamera->SetPosition(eye.Position() + eye.ToWorldDirection(_startOffset));
    _baseCamera->SetRotation(eye.Rotation());
    SetFieldOfView(_camStartFOV);

    _target = target;
    _hitPoint = hitPoint;
    _startPosition = start.Position();
    // Turns the barrel offset into a share of the way: -0.5 units over 50 gives -0.01.
    _process = _bulletStartOffset / engine::Distance(_startPosition, target.Position());
    _bullet->SetActive(false);
    _bullet->SetPosition(_startPosition);
    _bullet->SetRotation(start.Rotation());
    _running = true;
    _velocity = {};
    // The side swing starts at a fixed offset but with a random push, so it differs from shot to
    // shot.
    _camOffsetVelocity = engine::Vector3(engine::Random::InsideUnitCircle(), 0) * _camSideSpeed;
    _camOffset = {_camSideAmplitude, 0};
    _clock.Restart();
    // Sends the drift after the hit to the other side about half of the time.
    if (engine::Random::Value() <= 0.5f) _deathCamRotate = -_deathCamRotate;

    GameTime::SetTimeScale(_timeScaleCurve.Evaluate(0));
    if (const auto pellets = _bullet->GetComponent<Pellets>()) pellets->Enable();
    SplitLayersBetweenCameras();
    if (const auto mainCamera = engine::Camera::Main()) mainCamera->SetEnabled(false);
}

// The victim is taken out of the second camera's mask so that it isn't drawn twice. With a single
// camera the masks stay as they are.
void KillCam::SplitLayersBetweenCameras() {
    if (_cameras.size() < 2) return;
    _cameras[0]->SetCullingMask(BulletLayer | VictimLayer);
    _cameras[1]->SetCullingMask((_cameras[1]->CullingMask() | CrowdLayers) & ~VictimLayer);
}

// The first camera takes over all layers, and the sky too, as the second one is switched off.
void KillCam::ResetCameraCullMask() {
    if (_cameras.size() < 2) return;
    _cameras[0]->SetCullingMask(engine::Camera::AllLayers);
    _cameras[0]->SetClearMode(engine::ClearMode::Sky);
    _cameras[1]->Object().SetActive(false);
}

void KillCam::SetFieldOfView(float degrees) {
    for (const auto& camera : _cameras) camera->SetFieldOfView(degrees);
}

void KillCam::OnLateFrame() {
    if (GameTime::Paused()) return;
    const float realDelta = _clock.Step();
    // Impact sets _death within Fly, so watching the death begins in the same frame.
    if (_running) Fly(realDelta);
    if (_death) WatchDeath(realDelta);
}

// A target that is destroyed meanwhile leaves its last place to look at, so that the mission still ends.
engine::Vector3 KillCam::WorldHitPoint() {
    if (_target) _lastHitPoint = _target->ToWorldPoint(_hitPoint);
    return _lastHitPoint;
}

// The bullet moves first, because the time scale, the camera and the effects all follow from its
// new progress. The dissolve usually starts on nearing the hit; Impact starts it if that distance
// was never met.
void KillCam::Fly(float realDelta) {
    MoveBullet(realDelta);
    engine::Time::SetScale(_timeScaleCurve.Evaluate(_process));
    FollowBullet(realDelta);
    if (_process >= _childCamRotProcess) TurnCamerasToHit();
    if (engine::Distance(_bullet->Position(), WorldHitPoint()) < _dissolveDistance) Dissolve();
    UpdateFlightEffects();
    if (_process >= 1) Impact(realDelta);
}

void KillCam::MoveBullet(float realDelta) {
    const engine::Vector3 hit = WorldHitPoint();
    // Measured again each frame, since the target may move.
    const float distance = engine::Distance(_startPosition, hit);
    _bullet->LookAt(hit);
    _bulletCurrentSpeed = engine::Lerp(_bulletCurrentSpeed, _bulletSpeed, realDelta * _bulletAcceleration);
    const float step = _bulletCurrentSpeed * engine::Time::Delta();
    // In the barrel the step is turned into units and divided by the distance: 0.01 * 75 over 75
    // units adds 0.01. Past the muzzle the step is itself a share of the way, so a speed of 0.5
    // takes two game seconds over 50 units or 500.
    _process = std::min(1.0f, _process + (_process > 0 ? step : step * UnitsPerSpeed / distance));

    if (_process < 0) {
        // A negative share places the bullet behind the start: -0.01 of 50 units is half a unit
        // back.
        _bullet->SetPosition(_startPosition + _bullet->Forward() * _process * distance);
    } else if (_process < 1) {
        _bullet->SetPosition(engine::Lerp(_startPosition, hit, _process));
    } else {
        _bullet->Translate(engine::Forward * step);
    }
    // Hidden until it has left the barrel.
    _bullet->SetActive(_process > 0);
}

void KillCam::FollowBullet(float realDelta) {
    if (_process > SwingFromProgress) {
        // Works as a spring: the further the camera is to the side, the harder it is pulled back,
        // so it swings around the bullet's path. The velocity is updated before the offset, which
        // keeps the swing from growing at ordinary frame rates.
        _camOffsetVelocity -= _camOffset * _camSideFriction * realDelta;
        _camOffset += _camOffsetVelocity * realDelta;
    }
    const engine::Vector3 bullet = _bullet->Position();
    // Near the hit the camera stops and lets the bullet fly on, so it doesn't run into the victim.
    if (engine::Distance(bullet, WorldHitPoint()) < _stopCamDistance) return;

    const engine::Vector3 ahead = _bullet->Forward();
    _baseCamera->SetPosition(bullet - ahead * _followDistance.Evaluate(_process) +
                             _bullet->ToWorldDirection(_camOffset));
    // Leans towards the side the camera is on, more the further out it is. An offset of (-0.3,
    // 0.4) has length 0.5, so a _camRoll of 0.2 gives -0.1, a tilt of about 6 degrees.
    const float roll = engine::Sign(_camOffset.x) * engine::Length(_camOffset) * _camRoll;
    // Aims at a point ahead of the bullet, so the target comes into view and not just the bullet's
    // tail.
    const engine::Quaternion facing = engine::LookRotation(bullet - _baseCamera->Position() + ahead * _camLookForward,
                                                           engine::Up + _baseCamera->Right() * roll);
    _baseCamera->SetRotation(engine::Slerp(_baseCamera->Rotation(), facing, realDelta * _camLookSpeed));
}

void KillCam::TurnCamerasToHit() {
    // Kept from the first turning frame. Blending from the present rotation instead would add each
    // frame's turn to the last.
    if (!originRot) originRot = _cameras[0]->Object().Rotation();
    // With a start at 0.8, a progress of 0.9 is half turned, and 1 faces the hit fully.
    const float turned = engine::InverseLerp(_childCamRotProcess, 1, _process);
    for (const auto& camera : _cameras) {
        const engine::Quaternion facing = engine::LookRotation(WorldHitPoint() - camera->Object().Position());
        camera->Object().SetRotation(engine::Lerp(*originRot, facing, turned));
    }
}

void KillCam::UpdateFlightEffects() {
    SetFieldOfView(engine::Lerp(_camStartFOV, _camEndFOV, _process));
    for (const auto& effect : _radialBlur) {
        effect->strength = _motionBlurCurve.Evaluate(_process);
        effect->SetEnabled(effect->strength > FaintestBlur);
    }
    for (const auto& effect : _blur) {
        effect->spread = _blurCurve.Evaluate(_process);
        effect->SetEnabled(effect->spread > FaintestBlur);
    }
    // Darkens in step with progress down to a floor: with an end of 0.4 and a rate of 2, it is 0.8
    // at a tenth of the way and stays at 0.4 from 0.3 on.
    if (colorCamera) colorCamera->brightness = std::max(_camEndBrightness, 1 - _process * _camEndBrightnessTime);
}

void KillCam::Dissolve() {
    // Both Fly and Impact come here, and the flag lets only the first call through.
    if (!std::exchange(isDissolve, true)) LevelController::Instance()->StartDissolve();
}

void KillCam::Impact(float realDelta) {
    Dissolve();
    _velocity = realDelta > 0 ? _bulletVelocity * (engine::Time::Delta() / realDelta) : engine::Vector3();
    _running = false;
    _death = true;
    // Steps back along the camera's own view to make room for the hit.
    _baseCamera->Translate(-engine::Forward * _hitViewPullback * HitableExtraPullBack());
    engine::Time::SetScale(engine::Time::Scale() * HitableEndTimeScale());
    for (const auto& effect : _radialBlur) effect->SetEnabled(false);
    for (const auto& effect : _blur) effect->SetEnabled(false);
    // Comes last, when the flags already say that the flight is over and the death has begun.
    Finished();
}

void KillCam::WatchDeath(float realDelta) {
    const float delta = engine::Time::Delta();
    RecoverTimeScale(realDelta);
    // The bullet flies on past the hit in the direction it had: a speed of 0.5 makes 37.5 units
    // per game second.
    _bulletVelocity = _bullet->Forward() * UnitsPerSpeed * _bulletCurrentSpeed;
    _bullet->SetPosition(_bullet->Position() + _bulletVelocity * delta);
    // Replaces the flight's field of view outright, so the curve's start times the intensity
    // should meet _camEndFOV, or the view jumps at the hit.
    SetFieldOfView(_deathFOVCurve.Evaluate(_deathFOVSpeed * _deathCurrentTime) * _deathFOVIntensity);
    if (_deathLookTime <= _deathCamLookDuration) {
        for (const auto& camera : _cameras) {
            // Undoes the turn from TurnCamerasToHit, so that the base camera alone decides the
            // direction again.
            camera->Object().SetLocalRotation(
                engine::Lerp(camera->Object().LocalRotation(), engine::Quaternion(), _deathCamLookSpeed * delta));
        }
    }
    if (_deathCurrentTime < _deathCamShakeDuration) {
        // Fades evenly to nothing: an intensity of 0.2 over 0.5 s is down to 0.1 at 0.25 s. The
        // shift is added to the position and not taken back.
        const float shake = _deathCamShakeIntensity * (1 - _deathCurrentTime / _deathCamShakeDuration);
        _baseCamera->SetPosition(_baseCamera->Position() + engine::Random::InsideUnitSphere() * shake);
    }
    DriftCamera();
    _deathCurrentTime += delta;
    if (colorCamera) colorCamera->brightness = engine::Lerp(_camEndBrightness, 1, _deathCurrentTime * BrightenRate);
    // ResetCameraCullMask switches the second camera off, so this test lets it run just once.
    if (_deathCurrentTime > RejoinLayersSeconds && _cameras.size() > 1 && _cameras[1]->Object().IsActiveSelf())
        ResetCameraCullMask();
}

void KillCam::RecoverTimeScale(float realDelta) {
    // Real time, because a slowed game clock would stretch its own recovery.
    _deathTime += realDelta;
    if (_deathTime <= _deathTimeScaleDuration) {
        engine::Time::SetScale(_deathTimeScaleCurve.Evaluate(_deathTime / _deathTimeScaleDuration));
    } else {
        // After the curve has run out, each frame covers a share of what is left to normal speed.
        engine::Time::SetScale(
            engine::Lerp(engine::Time::Scale(), 1, realDelta * _timeScaleRecoverSpeed * HitableEndTimeScale()));
    }
}

void KillCam::DriftCamera() {
    const float delta = engine::Time::Delta();
    const engine::Vector3 toHit = WorldHitPoint() - _baseCamera->Position();
    engine::Vector3 drift;
    _deathLookTime += delta;
    if (_deathLookTime <= _deathCamLookDuration) {
        // 1 at the hit and 0 at the greatest distance; beyond that it turns negative and reverses
        // the drift. With a limit of 10, a distance of 4 gives 0.6 and 15 gives -0.5.
        const float nearness = 1 - engine::Length(toHit) / _deathCamMaxDistance;
        drift = (_baseCamera->Forward() * _deathCamEvade + _baseCamera->Right() * _deathCamRotate) * nearness;
        // Not renewed once the look time is over, so the camera settles on the last direction and
        // no longer follows the victim.
        _deathLookTarget = engine::LookRotation(toHit);
    }
    // The velocity eases towards the drift. When the look time is over the drift is zero, so the
    // same line brakes the camera to a stop.
    _velocity += (drift - _velocity) * _deathCamFriction * delta;
    _baseCamera->SetPosition(_baseCamera->Position() + _velocity * delta);
    _baseCamera->SetRotation(engine::Lerp(_baseCamera->Rotation(), _deathLookTarget, _deathCamLookSpeed * delta));
}
