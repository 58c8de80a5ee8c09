#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine

namespace Player {

class Weapon;

/// The hands: the weapon lags behind turns, glides up to the eye for the scope, and moves out and back for a reload.
class WeaponBob : public engine::Component {
public:
    static void Reflect(engine::Type<WeaponBob>& type);

    bool Aiming() const { return _aiming; }
    void SetAiming(bool aiming) { _aiming = aiming; }
    engine::Ref<Weapon> GetWeapon() const { return _weapon; }
    /// Takes the model into the hands.
    void SetWeapon(engine::Ref<Weapon> weapon);

    float ReloadTime() const;
    bool IsReloading() const { return _reloading; }
    /// Fits the moves and the weapon's "Reload" clip into the reload time.
    void StartReloadAnimation();
    /// Only the moves.
    void StartReloadAnimationPistol();

    /// Holds the recoil clips.
    engine::Ref<engine::ClipPlayer> fireAnimation;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void GlideToEye();
    void Sway();
    void BeginReload(float backAt, bool withClip);
    void StepReload();
    void PoseForReload(float share);
    void PlayReloadClip();

    engine::Vector2 _bobSensivity;
    float _bobSmoothness = 0;
    engine::Vector2 _positionBobSensivity;
    float _positionBobSmoothness = 0;
    float _aimSpeed = 0;
    engine::Curve _reloadCurve;
    float _reloadMovingTime = 0;
    engine::Ref<engine::SceneObject> _reloadObject;
    float _reloadBobMultiplier = 0;

    engine::Ref<Weapon> _weapon;
    engine::Ref<engine::SceneObject> _followTarget;
    engine::Vector3 _startPosition;
    engine::Vector3 _lastForward;
    engine::Vector3 _aimVelocity;
    bool _aiming = false;

    bool _reloading = false;
    float _reloadStartTime = 0;
    engine::Vector3 _reloadStartPosition;
    engine::Quaternion _reloadStartRotation;
    /// Seconds into the reload at which the weapon is back at rest and the clip starts.
    float playAnimTime = 0;
    float animSpeed = 1;
    bool _clipPending = false;
    bool _withClip = false;
};

}  // namespace Player

namespace AnimatorExt {

/// 0 when the animator has no clip of that name.
float GetClipLength(const engine::Animator* animator, std::string_view clip);

}  // namespace AnimatorExt
