#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/delivery/audio/AudioClipInfo.h"
#include "game/mission/RealStepClock.h"

namespace engine {
class Camera;
}

namespace Player {

class WeaponBob;

/// The player's view: turned by drags or by tilting, swaying a little, and zoomed through the scope.
/// An angle pair is (yaw, pitch) in degrees, with pitch positive upwards.
class CameraMovement : public engine::Component {
public:
    static void Reflect(engine::Type<CameraMovement>& type);

    /// Raised by every zoom update, with the whole part of the zoom.
    engine::Event<int> OnZoomToggle;
    /// Asks the HUD to move its zoom slider.
    engine::Event<float> OnChangeZoomValue;
    engine::Event<> OnSwitchAiming;

    void AimBegin(int touchID);
    void AimEnd(int touchID);
    void CalibrateAccelerometer();
    void CalibrateAndReset();
    /// From now on the view only turns towards that object.
    void LookTo(engine::Ref<engine::SceneObject> target);
    engine::Vector2 Angle() const { return _angle; }
    engine::Vector2 MinRotation() const { return _minRotation; }
    engine::Vector2 MaxRotation() const { return _maxRotation; }
    /// Whether the player can turn to face that direction.
    bool VerifyView(engine::Vector3 direction) const;
    /// Into -180 to 180.
    static float SimplifyAngleAxis(float degrees);
    /// Both components of the view's angles into -180 to 180.
    void SimplifyAngle() { _angle = {SimplifyAngleAxis(_angle.x), SimplifyAngleAxis(_angle.y)}; }
    /// Added to the look input of the next step.
    engine::Vector2 InsertInput() const { return _extraInput; }
    void SetInsertInput(engine::Vector2 input) { _extraInput = input; }
    /// Sways in a new direction at full speed.
    void FullRandomSpeed();

    /// 1 is unzoomed.
    float CurrentZoom() const;
    float GetZoom() const;
    bool IsAiming() const { return _currentZoom != 1; }
    void UpdateZoom();
    void ResetZoom();
    void IncreaseZoomLevel();
    void ChangeZoomValue(float value) { OnChangeZoomValue(value); }
    void ToggleAim();
    std::optional<float> OverrideZoom() const { return _overrideZoom; }
    void SetOverrideZoom(std::optional<float> zoom) { _overrideZoom = zoom; }
    /// Narrows the picture to what the scope shows, or gives it the whole screen again.
    static void SquerizeViewport(engine::Camera& camera, bool reset);
    void ShootAnimation();

    float TouchSensivity() const { return _touchSensivity * SensivityFactor(); }
    float MouseSensivity() const { return _mouseSensivity * SensivityFactor(); }
    engine::Vector2 AccelerometerSensivity() const { return _accelerometerSensivity * SensivityFactor(); }
    engine::Vector2 MaxAccelerometerInput() const;
    /// The authored sensitivities, before the zoom and the player's setting act on them.
    engine::Vector2 AccelerometerSensivityBase() const { return _accelerometerSensivity; }
    void SetAccelerometerSensivityBase(engine::Vector2 sensivity) { _accelerometerSensivity = sensivity; }
    float TouchSensivityBase() const { return _touchSensivity; }
    void SetTouchSensivityBase(float sensivity) { _touchSensivity = sensivity; }
    float AimSensivityMultiplier() const { return _aimSensivityMultiplier; }
    void SetAimSensivityMultiplier(float multiplier) { _aimSensivityMultiplier = multiplier; }
    float AccelerometerSensivityPower() const { return _accelerometerSensivityPower; }
    void SetAccelerometerSensivityPower(float power) { _accelerometerSensivityPower = power; }
    float ZoomSensivityPower() const { return _zoomSensivityPower; }
    void SetZoomSensivityPower(float power) { _zoomSensivityPower = power; }
    float AccelerometerLinearity() const { return _accelerometerLinearity; }
    void SetAccelerometerLinearity(float linearity) { _accelerometerLinearity = linearity; }
    engine::Vector2 MaxAccelerometer() const { return _maxAccelerometerInput; }
    void SetMaxAccelerometer(engine::Vector2 most) { _maxAccelerometerInput = most; }
    engine::Vector2 MaxAccelerometerAiming() const { return _maxAccelerometerInputAiming; }
    void SetMaxAccelerometerAiming(engine::Vector2 most) { _maxAccelerometerInputAiming = most; }
    float TouchAcceleration() const { return _touchAcceleration; }
    void SetTouchAcceleration(float acceleration) { _touchAcceleration = acceleration; }
    /// How fast the field of view follows the zoom: the slider has its own pace.
    float FovChangeSpeed() const;
    float SensivityMultiplier() const { return _sensivityMultiplier; }
    void SetSensivityMultiplier(float multiplier) { _sensivityMultiplier = multiplier; }
    float StabilityMultiplier() const { return _stabilityMultiplier; }
    void SetStabilityMultiplier(float multiplier) { _stabilityMultiplier = multiplier; }
    /// Whether the view turns at full speed in slow motion.
    bool IgnoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

    engine::Ref<engine::Camera> GetCamera() const;
    engine::Ref<WeaponBob> GetWeaponBob() const { return _weaponBob; }
    /// The scope overlay, and the cross-hair of the hip view.
    engine::Ref<engine::SceneObject> GetCrossHair() const;
    engine::Ref<engine::SceneObject> CrossHairView() const;
    bool EnableWeaponCamera() const;
    void SetEnableWeaponCamera(bool enable);

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    struct Drag {
        int fingerId;
        std::optional<engine::Vector2> lastPosition;
    };

    engine::Routine FinishStart();
    float SwaySpeed() const;
    void UpdateMovement();
    engine::Vector2 TouchInput();
    engine::Vector2 TiltInput() const;
    engine::Vector2 Shaped(engine::Vector2 input) const;
    float SensivityFactor() const;
    void Turn(engine::Vector2 degrees);
    void UpdateRecalibration();
    float RetryNarrowing() const;
    engine::Routine SwitchAiming();

    float _mouseSensivity = 0;
    float _touchSensivity = 0;
    float _touchAcceleration = 0;
    engine::Vector2 _accelerometerSensivity;
    /// These two shape touch input as well.
    float _accelerometerSensivityPower = 2;
    float _accelerometerLinearity = 0.125f;
    float _aimSensivityMultiplier = 0;
    float _zoomSensivityPower = 0;
    engine::Vector2 _maxAccelerometerInput, _maxAccelerometerInputAiming;
    bool _clampXRotation = true;
    bool _clampYRotation = true;
    engine::Vector2 _minRotation, _maxRotation;
    float _recalibrateSeconds = 2.5f;
    float _lookToSpeed = 0;

    float _randomChangeTime = 0;
    float _randomChangeVariance = 0;
    float _instabilitySpeed = 0;
    float _randomSmooth = 0;

    float _zoomFOVRetryAdjustmentFactor = 0.95f;
    int _maxRetryAdjustment = 5;
    float _aimDelay = 0;
    float _fovChangeSpeed = 2;
    float _fovChangeSpeedSlider = 15;
    Framework::AudioClipInfo _zoomSwitchSound;
    engine::Ref<WeaponBob> _weaponBob;
    engine::Ref<engine::Camera> _weaponCamera;
    /// These two serve a rig whose shooter has no cross-hair.
    engine::Ref<engine::SceneObject> _crossHair, _crossHairView;

    RealStepClock _clock;
    engine::Vector2 _angle, _startingAngle;
    std::vector<Drag> _draggingTouchs;
    engine::Vector2 lastMousePos;
    engine::Vector2 _currentTouchDelta, _extraInput;
    engine::Vector2 _randomDelta, _currentRandom;
    engine::Vector3 _initialDeviceAcceleration;
    float _recalibrationTimer = 0;
    float _sensivityMultiplier = 1;
    float _stabilityMultiplier = 1;
    bool _ignoreTimeScale = false;
    engine::Ref<engine::SceneObject> _lookTo;
    bool _lookingTo = false;

    /// The tangent of half the unzoomed field of view.
    float _startingZoom = 0;
    float _currentZoom = 1;
    float _lastZoom = 0;
    int _currentZoomLevel = 0;
    std::optional<float> _overrideZoom;
    float _targetFOV = 0;
    float _fovCurrentSpeed = 0;
    bool _zooming = false;
};

}  // namespace Player
