#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/mission/RealStepClock.h"

namespace engine {
class BlurEffect;
class Camera;
class RadialBlurEffect;
}  // namespace engine
class ColorAdjustEffect;

/// Replays the winning shot: follows the bullet in slow motion, then watches the death until the scene is left.
/// A rig with two cameras draws the bullet and the victim with the first, over the world drawn by the second.
/// It steps after everything else in the frame, so that the time scale it sets is the frame's last word, over the
/// slow motion that a kill starts of its own.
class KillCam : public engine::Component {
public:
    static void Reflect(engine::Type<KillCam>& type);

    /// Raised once, at impact.
    engine::Event<> Finished;

    /// `hitPoint` is local to `target`.
    void Show(const engine::SceneObject& start, engine::SceneObject& target, engine::Vector3 hitPoint);
    /// It has a bullet to follow.
    bool CanShow() const { return _bullet; }
    void ResetCameraCullMask();
    /// While the mission loads: readies the pictures and programs that the replay's first frames would otherwise pay
    /// for, those of its effects and of the bullet. The people's dissolve is readied at the rig's first frame.
    void Prepare();

    /// Flight progress: below 0 inside the barrel, 1 at the hit point.
    float NormalPosition() const { return _process; }
    bool Running() const { return _running; }
    /// The bullet has arrived.
    bool Death() const { return _death; }
    engine::Ref<engine::SceneObject> MainCamera() const { return _baseCamera; }
    float HitableExtraPullBack() const { return isHitable ? _hitableExtraPullback : 1; }
    float HitableEndTimeScale() const { return isHitable ? _hitableEndTimeScale : 1; }

    engine::Ref<ColorAdjustEffect> colorCamera;

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnApplicationPause(bool) override { _clock.Restart(); }

private:
    /// By quality or option: the blur effects go at start.
    static bool EffectsOff();
    engine::Routine CreateBullet();
    void SplitLayersBetweenCameras();
    engine::Vector3 WorldHitPoint();
    void SetFieldOfView(float degrees);

    void Fly(float realDelta);
    void MoveBullet(float realDelta);
    void FollowBullet(float realDelta);
    void TurnCamerasToHit();
    void UpdateFlightEffects();
    void Dissolve();
    void Impact(float realDelta);

    void WatchDeath(float realDelta);
    void RecoverTimeScale(float realDelta);
    void DriftCamera();

    // The flight. Curves run over its progress.
    engine::Ref<engine::SceneObject> _baseCamera;
    engine::Vector3 _startOffset;
    engine::Curve _timeScaleCurve;
    engine::Curve _followDistance;
    engine::Curve _motionBlurCurve;
    engine::Curve _blurCurve;
    /// In progress per second of game time.
    float _bulletSpeed = 0;
    float _bulletAcceleration = 0;
    float _bulletStartOffset = 0;
    float _camSideFriction = 0;
    float _camLookSpeed = 0;
    float _camLookForward = 0;
    engine::Vector2 _camSideAmplitude;
    float _camSideSpeed = 0;
    float _camRoll = 0;
    float _camEndFOV = 0;
    float _camEndBrightness = 0;
    float _camEndBrightnessTime = 0;
    float _childCamRotProcess = 0;
    float _dissolveDistance = 0;
    float _stopCamDistance = 0;

    // The death.
    float _hitViewPullback = 0;
    float _hitableExtraPullback = 150;
    float _hitableEndTimeScale = 0.9f;
    engine::Curve _deathTimeScaleCurve;
    float _deathTimeScaleDuration = 0;
    float _timeScaleRecoverSpeed = 0;
    engine::Curve _deathFOVCurve;
    float _deathFOVSpeed = 0;
    float _deathFOVIntensity = 0;
    float _deathCamLookSpeed = 2;
    float _deathCamLookDuration = 0;
    float _deathCamFriction = 0;
    float _deathCamEvade = 0;
    float _deathCamRotate = 0;
    float _deathCamMaxDistance = 0;
    float _deathCamShakeIntensity = 0;
    float _deathCamShakeDuration = 0;

    std::vector<engine::Ref<engine::Camera>> _cameras;
    std::vector<engine::Ref<engine::RadialBlurEffect>> _radialBlur;
    std::vector<engine::Ref<engine::BlurEffect>> _blur;
    float _camStartFOV = 0;
    engine::Ref<engine::SceneObject> _bullet;
    engine::Ref<engine::SceneObject> _target;
    engine::Vector3 _hitPoint;
    engine::Vector3 _lastHitPoint;
    engine::Vector3 _startPosition;
    float _process = 0;
    float _bulletCurrentSpeed = 0;
    engine::Vector3 _camOffset;
    engine::Vector3 _camOffsetVelocity;
    std::optional<engine::Quaternion> originRot;
    RealStepClock _clock;
    bool _running = false;
    bool _death = false;
    bool isHitable = false;
    bool isDissolve = false;
    /// Real and game seconds since the impact, and game seconds of the death camera's steering.
    float _deathTime = 0;
    float _deathCurrentTime = 0;
    float _deathLookTime = 0;
    engine::Quaternion _deathLookTarget;
    /// The death camera's drift, and the bullet's speed once it has hit.
    engine::Vector3 _velocity;
    engine::Vector3 _bulletVelocity;
};
