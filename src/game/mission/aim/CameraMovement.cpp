/*
 * Turns the player's view by drags or device tilt, adds a sway and eases the field of view towards
 * the zoom. UpdateMovement sums the inputs as degrees per second, and Turn adds them to _angle,
 * from which the rotation is written. AimBegin and AimEnd keep the list of dragging fingers that
 * TouchInput reads, while TiltInput measures against the pose stored by the last calibration. Once
 * LookTo is called, none of this input is read.
 */
#include "game/mission/aim/CameraMovement.h"

#include "game/arena/match/PVPLevelController.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "game/app/App.h"
#include "game/content/levels/LevelData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/hud/screens/HUD.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/WeaponBob.h"

namespace Player {
namespace {

/// Drags are measured in screen heights for each frame at this rate.
constexpr float DragFrameRate = 60;
constexpr float WeaponCameraDepth = 2;
// The speed limit given to SmoothDamp, so high that in practice only the smoothing time sets the
// pace of a zoom.
constexpr float FastestZoom = 100000;
constexpr float PitchLimitMargin = 0.1f;

}  // namespace

REGISTER_TYPE(CameraMovement);

void CameraMovement::Reflect(engine::Type<CameraMovement>& type) {
    using Self = CameraMovement;
    type.Field("_mouseSensivity", &Self::_mouseSensivity)
        .Field("_touchSensivity", &Self::_touchSensivity)
        .Field("_touchAcceleration", &Self::_touchAcceleration)
        .Field("_accelerometerSensivity", &Self::_accelerometerSensivity)
        .Field("_accelerometerSensivityPower", &Self::_accelerometerSensivityPower)
        .Field("_accelerometerLinearity", &Self::_accelerometerLinearity)
        .Field("_aimSensivityMultiplier", &Self::_aimSensivityMultiplier)
        .Field("_maxAccelerometerInput", &Self::_maxAccelerometerInput)
        .Field("_maxAccelerometerInputAiming", &Self::_maxAccelerometerInputAiming)
        .Field("_zoomSensivityPower", &Self::_zoomSensivityPower)
        .Field("_zoomFOVRetryAdjustmentFactor", &Self::_zoomFOVRetryAdjustmentFactor)
        .Field("_maxRetryAdjustment", &Self::_maxRetryAdjustment)
        .Field("_clampXRotation", &Self::_clampXRotation)
        .Field("_clampYRotation", &Self::_clampYRotation)
        .Field("_minRotation", &Self::_minRotation)
        .Field("_maxRotation", &Self::_maxRotation)
        .Field("_aimDelay", &Self::_aimDelay)
        .Field("_crossHair", &Self::_crossHair)
        .Field("_crossHairView", &Self::_crossHairView)
        .Field("_weaponBob", &Self::_weaponBob)
        .Field("_randomChangeTime", &Self::_randomChangeTime)
        .Field("_randomChangeVariance", &Self::_randomChangeVariance)
        .Field("_instabilitySpeed", &Self::_instabilitySpeed)
        .Field("_randomSmooth", &Self::_randomSmooth)
        .Field("_lookToSpeed", &Self::_lookToSpeed)
        .Field("_zoomSwitchSound", &Self::_zoomSwitchSound)
        .Field("_fovChangeSpeed", &Self::_fovChangeSpeed)
        .Field("_fovChangeSpeedSlider", &Self::_fovChangeSpeedSlider)
        .Field("_recalibrateSeconds", &Self::_recalibrateSeconds)
        .Field("_weaponCamera", &Self::_weaponCamera);
    // LookTo is registered under a different name, so a search for its own name misses callers
    // that use the registered one.
    type.Method("LookToGenericObject", &Self::LookTo)
        .Method("ChangeZoomValue", &Self::ChangeZoomValue)
        .Method("ResetZoom", &Self::ResetZoom)
        .Method("ToggleAim", &Self::ToggleAim);
}

engine::Ref<engine::Camera> CameraMovement::GetCamera() const {
    return GetComponent<engine::Camera>();
}

void CameraMovement::OnWake() {
    GetCamera()->SetClearMode(engine::ClearMode::Sky);
    _weaponCamera->SetDepth(WeaponCameraDepth);
}

void CameraMovement::OnFirstFrame() {
    const engine::Vector3 euler = Object().LocalEulerAngles();
    // Pitch is the negated x angle, and Turn negates it back. Angles of x 10 and y 30 give (30,
    // -10); an x of 350 gives -350, which the first Turn folds into 10.
    _angle = _startingAngle = {euler.y, -euler.x};
    _targetFOV = GetCamera()->FieldOfView();
    _startingZoom = std::tan(_targetFOV * engine::DegreesToRadians / 2);
    GetCrossHair()->SetActive(false);
    CrossHairView()->SetActive(true);
    StartRoutine(FinishStart());
}

engine::Routine CameraMovement::FinishStart() {
    AWAIT(engine::EndOfFrame());
    CalibrateAccelerometer();
    UpdateZoom();
    // SwaySpeed reads the weapon's stability, so without a weapon this routine draws no sway.
    if (!LevelController::Instance()->PlayerWeapon()) co_return;

    // The sway's direction is drawn only once, so the aim drifts one way.
    AWAIT(engine::Seconds(_randomChangeTime + engine::Random::Range(-_randomChangeVariance, _randomChangeVariance)));
    _currentRandom = engine::Random::InsideUnitCircle() * SwaySpeed();
}

// Steadier weapons sway less: an instability of 2 with a stability of 4 gives 0.5, and a
// multiplier of 2 halves that to 0.25. Needs a weapon and a product other than 0.
float CameraMovement::SwaySpeed() const {
    const float stability = LevelController::Instance()->PlayerWeapon()->UpgradedParams().Stability();
    return _instabilitySpeed / (stability * _stabilityMultiplier);
}

void CameraMovement::FullRandomSpeed() {
    // A random point inside the circle can lie near its centre; normalizing moves it to the rim,
    // so only the direction is left to chance.
    _currentRandom = engine::Normalized(engine::Random::InsideUnitCircle()) * SwaySpeed();
}

void CameraMovement::OnFrame() {
    const engine::Ref<LevelData> level = App::CurrentLevel();
    const engine::Ref<PVPLevelController> arena = PVPLevelController::Instance();
    // In a PVP level with an arena controller, view and zoom stand still until sniping begins. The
    // clock is not stepped meanwhile, but its cap keeps the first step afterwards short.
    if (level && level->LevelType() == LevelData::Type::PVP && arena && !arena->IsSniping()) return;
    UpdateMovement();
    UpdateZoom();
}

void CameraMovement::AimBegin(int touchID) {
    _draggingTouchs.push_back({touchID});
    UpdateMovement();
}

void CameraMovement::AimEnd(int touchID) {
    std::erase_if(_draggingTouchs, [touchID](const Drag& drag) { return drag.fingerId == touchID; });
    UpdateMovement();
}

void CameraMovement::CalibrateAccelerometer() {
    _initialDeviceAcceleration = engine::Input::Acceleration();
}

void CameraMovement::CalibrateAndReset() {
    CalibrateAccelerometer();
    // Only the stored angle changes here; the view itself moves at the next Turn.
    _angle = _startingAngle;
}

void CameraMovement::LookTo(engine::Ref<engine::SceneObject> target) {
    // Kept apart from the reference, which becomes null with its object, so that the player's
    // input stays off even then.
    _lookingTo = true;
    _lookTo = target;
}

void CameraMovement::UpdateMovement() {
    const float realDelta = _clock.Step();
    if (_lookingTo) {
        // An object destroyed since the turn began leaves the view where it is.
        if (!_lookTo) return;
        const engine::Quaternion facing = engine::LookRotation(_lookTo->Position() - Object().Position());
        // Each step covers a share of the turn that is left: at a speed of 5, a step of 0.02 s
        // covers a tenth. The return also keeps the field of view and _angle as they were.
        return Object().SetRotation(engine::Lerp(Object().Rotation(), facing, realDelta * _lookToSpeed));
    }

    engine::Camera& camera = *GetCamera();
    // The smoothing time is the inverse of the speed, so a speed of 2 gives 0.5 s. The speed must
    // not be 0.
    const float zoomSeconds = 1 / FovChangeSpeed();
    camera.SetFieldOfView(
        engine::SmoothDamp(camera.FieldOfView(), _targetFOV, _fovCurrentSpeed, zoomSeconds, realDelta, FastestZoom));
    // The field of view is eased before this check, so zooming out still finishes after sniping
    // ends.
    if (!LevelController::Instance()->IsSniping()) return;

    const bool byTouch = App::UseTouchControl();
    // Easing lets the view glide on briefly after the last finger lifts, when TouchInput gives
    // zero. Switching to tilt drops the glide at once.
    _currentTouchDelta =
        byTouch ? engine::Lerp(_currentTouchDelta, TouchInput(), realDelta * _touchAcceleration) : engine::Vector2();
    _randomDelta =
        engine::Lerp(_randomDelta, _currentRandom, _randomSmooth * engine::Time::Delta() / _stabilityMultiplier);
    // The extra input is cleared as it is read, so it acts once. If an earlier return is taken, it
    // waits for the next call that gets here.
    engine::Vector2 input =
        (byTouch ? _currentTouchDelta : TiltInput()) + _randomDelta + std::exchange(_extraInput, {});
    if (App::InvertYAxis()) input.y = -input.y;
    Turn(input * (_ignoreTimeScale ? realDelta : engine::Time::Delta()));
    UpdateRecalibration();
}

engine::Vector2 CameraMovement::TouchInput() {
    if (_draggingTouchs.empty()) return {};
    engine::Vector2 pixels;
    int fingers = 0;
    for (Drag& drag : _draggingTouchs) {
        const engine::Touch* touch = engine::Input::FindTouch(drag.fingerId);
        if (!touch) continue;
        // A new drag has no last position and adds nothing at first, so the view does not jump to
        // where the finger landed.
        pixels += touch->position - drag.lastPosition.value_or(touch->position);
        drag.lastPosition = touch->position;
        ++fingers;
    }
    if (engine::Device::Get().platform == engine::RuntimePlatform::WindowsEditor && !engine::Input::Touches().empty()) {
        const engine::Touch& mouse = engine::Input::Touches().front();
        // A press that has just begun is skipped, as lastMousePos still holds the end of the
        // previous one.
        if (mouse.phase != engine::TouchPhase::Began) pixels += mouse.position - lastMousePos;
        lastMousePos = mouse.position;
        ++fingers;
    }
    // A frame that took no time would turn the view by an infinite angle.
    if (engine::Time::UnscaledDelta() <= 0) return {};
    // The movement is averaged over the fingers, with at least 1 to avoid dividing by zero when no
    // drag has a live touch. On a screen 1080 high, 108 pixels are 0.1; over 1/60 s that stays
    // 0.1, over 1/30 s it becomes 0.05, so equal finger speeds count alike at any frame rate.
    const engine::Vector2 heights = pixels / static_cast<float>(engine::Screen::Height() * std::max(fingers, 1));
    return Shaped(heights / (engine::Time::UnscaledDelta() * DragFrameRate)) * TouchSensivity();
}

engine::Vector2 CameraMovement::TiltInput() const {
    const engine::Vector3 rest = _initialDeviceAcceleration;
    const engine::Vector3 reading = engine::Input::Acceleration();
    // Sideways tilt is read from level, while forward tilt is the cross product with the
    // calibrated pose, about the sine of the angle between them. From a rest of (0, -1, 0), a
    // reading of (0, -0.98, -0.17) gives 0.17, some 10 degrees.
    const engine::Vector2 sines(reading.x, reading.z * rest.y - reading.y * rest.z);
    // A shaken device can read beyond 1, where asin has no result, hence the clamp.
    const engine::Vector2 tilt = Shaped(glm::asin(glm::clamp(sines, -1.0f, 1.0f)));
    return glm::clamp(tilt, -MaxAccelerometerInput(), MaxAccelerometerInput()) * AccelerometerSensivity();
}

// The power curve damps small inputs and the linear part keeps them from vanishing. With a power
// of 2 and a linearity of 0.125, a length of 0.5 becomes 0.25 + 0.0625 = 0.3125, and 0.1 becomes
// 0.0225.
engine::Vector2 CameraMovement::Shaped(engine::Vector2 input) const {
    return engine::Normalized(input) * std::pow(engine::Length(input), _accelerometerSensivityPower) +
           input * _accelerometerLinearity;
}

engine::Vector2 CameraMovement::MaxAccelerometerInput() const {
    return CurrentZoom() > 1 ? _maxAccelerometerInputAiming : _maxAccelerometerInput;
}

// Turning slows as the zoom grows: at zoom 4, with an aim multiplier of 0.5, a setting of 1 and a
// power of 1, the factor is 0.5 / 4 = 0.125.
float CameraMovement::SensivityFactor() const {
    const float zoom = CurrentZoom();
    return (zoom > 1 ? _aimSensivityMultiplier : 1) * _sensivityMultiplier / std::pow(zoom, _zoomSensivityPower);
}

void CameraMovement::Turn(engine::Vector2 degrees) {
    _angle += degrees;
    // Folding has to come before the clamps: a yaw of 350 means -10, but would be clamped to the
    // right-hand limit if compared as it stands.
    SimplifyAngle();
    if (_clampXRotation) _angle.x = engine::Clamp(_angle.x, _minRotation.x, _maxRotation.x);
    if (_clampYRotation) _angle.y = engine::Clamp(_angle.y, _minRotation.y, _maxRotation.y);
    Object().SetLocalEulerAngles({-_angle.y, _angle.x, 0});
}

float CameraMovement::FovChangeSpeed() const {
    return App::UseZoomSlider() ? _fovChangeSpeedSlider : _fovChangeSpeed;
}

float CameraMovement::SimplifyAngleAxis(float degrees) {
    if (std::abs(degrees) <= 180) return degrees;
    // Takes off as many full turns as needed, keeping the sign: 190 loses one and becomes -170,
    // 900 loses two and becomes 180.
    return degrees - std::copysign(360 * std::ceil((std::abs(degrees) - 180) / 360), degrees);
}

void CameraMovement::UpdateRecalibration() {
    const bool atLimit = _angle.y >= _maxRotation.y - PitchLimitMargin ||
                         (_clampYRotation && _angle.y <= _minRotation.y + PitchLimitMargin);
    // The time must be unbroken, as leaving the limit sets it back to 0. It also runs under touch
    // control, where the prompt stays hidden.
    _recalibrationTimer = atLimit ? _recalibrationTimer + engine::Time::Delta() : 0;
    LevelController::Instance()->GetHUD()->SetShowRecalibrate(!App::UseTouchControl() &&
                                                              _recalibrationTimer >= _recalibrateSeconds);
}

bool CameraMovement::VerifyView(engine::Vector3 direction) const {
    // Angles are measured in the parent's frame, the one that Turn's local angles belong to, so
    // the object must have a parent.
    const engine::SceneObject& frame = *Object().Parent();
    const engine::Vector3 upright = engine::ProjectOnPlane(direction, frame.Right());
    const float yaw = engine::Angle(frame.Forward(), engine::ProjectOnPlane(direction, frame.Up()));
    const float pitch = engine::Angle(frame.Forward(), upright) * engine::Sign(upright.y);
    return yaw < _maxRotation.x && pitch < _maxRotation.y && pitch > _minRotation.y;
}

}  // namespace Player
