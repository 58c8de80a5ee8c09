/*
 * Runs the held breath as a cycle of phases: Idle, DrawingBreath, Focusing, Overloading and back
 * to Idle. FocusStart opens it, OnFrame advances it while the mission is in sniping, and FocusEnd
 * cuts it short unless an overload is under way. The phases change the two current multipliers,
 * which reach the camera through ApplyToCamera, while the time scale is set directly on GameTime.
 */
#include "game/mission/aim/CharacterFocus.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/mission/GameTime.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/sight/CrossHair.h"
#include "game/mission/weapon/CharacterShooter.h"

namespace Player {
namespace {

/// This near to full stability, an overload is over.
constexpr float RecoveredWithin = 0.1f;

}  // namespace

REGISTER_TYPE(CharacterFocus);

void CharacterFocus::Reflect(engine::Type<CharacterFocus>& type) {
    using Self = CharacterFocus;
    // _focusDuration and _focusOverloadIntensity are used as divisors, so neither may stay at its
    // default of 0.
    type.Field("_timeScaleMultiplier", &Self::_timeScaleMultiplier)
        .Field("_sensivityMultiplier", &Self::_sensivityMultiplier)
        .Field("_stabilityMultiplier", &Self::_stabilityMultiplier)
        .Field("_focusStartThreshold", &Self::_focusStartThreshold)
        .Field("_transitionSpeed", &Self::_transitionSpeed)
        .Field("_focusDuration", &Self::_focusDuration)
        .Field("_focusOverloadIntensity", &Self::_focusOverloadIntensity)
        .Field("_focusOverloadRecoverSpeed", &Self::_focusOverloadRecoverSpeed)
        .Field("_cameraMovement", &Self::_cameraMovement)
        .Field("_focusMask", &Self::_focusMask)
        .Field("_maskStartSize", &Self::_maskStartSize)
        .Field("_maskEndSize", &Self::_maskEndSize)
        .Field("_effectCurve", &Self::_effectCurve);
}

// Looked up on each call, so the mask follows a change of weapon.
engine::Ref<engine::SceneObject> CharacterFocus::HairFocusMask() const {
    const engine::Ref<CrossHair> crossHair = LevelController::Instance()->GetPlayer()->GetCrossHair();
    return crossHair ? crossHair->FocusMask() : _focusMask;
}

void CharacterFocus::OnFirstFrame() {
    if (App::UsePowerups()) return engine::Destroy(this);
    HairFocusMask()->SetActive(false);
}

// A call in the middle of a focus ends it instead, and one during an overload does nothing,
// because FocusEnd refuses it.
void CharacterFocus::FocusStart() {
    LevelController& mission = *LevelController::Instance();
    const engine::Ref<WeaponData> weapon = mission.PlayerWeapon();
    if (!mission.IsSniping() || !weapon || !weapon->Focusable() || _cameraMovement->CurrentZoom() == 1) return;
    if (_phase != Phase::Idle) return FocusEnd();
    _phase = Phase::DrawingBreath;
    Reset();
}

void CharacterFocus::FocusEnd() {
    // The unsteady spell has to run its course; letting go can't skip it.
    if (_phase == Phase::Overloading) return;
    HairFocusMask()->SetActive(false);
    Reset();
    BecomeIdle();
}

void CharacterFocus::Reset() {
    // Outside sniping the time scale may belong to another state, such as the kill cam, so it is
    // left alone. BecomeIdle still clears the multipliers for FocusEnd.
    if (!LevelController::Instance()->IsSniping()) return;
    _clock.Restart();
    _currentSensivityMultiplier = _currentStabilityMultiplier = 1;
    _currentTime = 0;
    GameTime::SetTimeScale(1);
}

void CharacterFocus::OnFrame() {
    if (!LevelController::Instance()->IsSniping()) return;
    // One phase may lead into the next within a frame.
    if (_phase == Phase::DrawingBreath) DrawBreath();
    if (_phase == Phase::Focusing) HoldBreath();
    if (_phase == Phase::Overloading) Recover();
    // Idle is left out because BecomeIdle has already sent its values of 1.
    if (_phase == Phase::Focusing || _phase == Phase::Overloading) ApplyToCamera();
}

// A press shorter than the threshold neither slows time nor shows the mask. _currentTime runs on
// into Focusing, so drawing the breath counts towards _focusDuration.
void CharacterFocus::DrawBreath() {
    _currentTime += engine::Time::Delta();
    if (_currentTime < _focusStartThreshold) return;
    _phase = Phase::Focusing;
    HairFocusMask()->SetActive(true);
    AudioManager::Instance()->PlayAudio("瞄准吸气", false, 1);
}

void CharacterFocus::HoldBreath() {
    // Real time, because this method slows game time: at a scale of 0.5, a hold of 3 game seconds
    // would last 6 real ones.
    const float realDelta = _clock.Step();
    // The share of the remaining way covered this frame: 0.02 s at a speed of 5 covers a tenth, so
    // the values ease in.
    const float blend = realDelta * _transitionSpeed;
    GameTime::SetTimeScale(engine::Lerp(GameTime::TimeScale(), _timeScaleMultiplier, blend));
    _currentSensivityMultiplier = engine::Lerp(_currentSensivityMultiplier, _sensivityMultiplier, blend);
    _currentStabilityMultiplier = engine::Lerp(_currentStabilityMultiplier, _stabilityMultiplier, blend);
    const float closed = _effectCurve.Evaluate(_currentTime / _focusDuration);
    HairFocusMask()->SetLocalScale(engine::Vector3(engine::Lerp(_maskStartSize, _maskEndSize, closed)));
    _currentTime += realDelta;
    if (_currentTime >= _focusDuration) Exhale();
}

void CharacterFocus::Exhale() {
    // Has to come first, as it sets the stability to 1 and would wipe out the penalty below.
    Reset();
    _phase = Phase::Overloading;
    HairFocusMask()->SetActive(false);
    // An intensity of 2 starts the recovery at half stability.
    _currentStabilityMultiplier = 1 / _focusOverloadIntensity;
    _cameraMovement->FullRandomSpeed();
    AudioManager::Instance()->PlayAudio("瞄准结束呼气", false, 1);
}

void CharacterFocus::Recover() {
    _currentStabilityMultiplier =
        engine::Lerp(_currentStabilityMultiplier, 1, _focusOverloadRecoverSpeed * engine::Time::Delta());
    // The easing only creeps towards 1, so it is cut off once close: from 0.5 it ends at 0.9 and
    // BecomeIdle jumps the rest.
    if (std::abs(_currentStabilityMultiplier - 1) <= RecoveredWithin) BecomeIdle();
}

void CharacterFocus::BecomeIdle() {
    _phase = Phase::Idle;
    _currentSensivityMultiplier = _currentStabilityMultiplier = 1;
    ApplyToCamera();
}

void CharacterFocus::ApplyToCamera() {
    _cameraMovement->SetSensivityMultiplier(_currentSensivityMultiplier);
    _cameraMovement->SetStabilityMultiplier(_currentStabilityMultiplier);
}

}  // namespace Player
