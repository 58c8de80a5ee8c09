#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/mission/RealStepClock.h"

namespace Player {

class CameraMovement;

/// Holding the breath while the fire button is down and the scope is up: time slows and the aim steadies, and a breath
/// held too long leaves it unsteady for a while. It exists only where the game has no powerups.
class CharacterFocus : public engine::Component {
public:
    static void Reflect(engine::Type<CharacterFocus>& type);

    void FocusStart();
    void FocusEnd();
    engine::Ref<engine::SceneObject> HairFocusMask() const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationPause(bool) override { _clock.Restart(); }

private:
    enum class Phase { Idle, DrawingBreath, Focusing, Overloading };

    void Reset();
    void DrawBreath();
    void HoldBreath();
    void Exhale();
    void Recover();
    void ApplyToCamera();
    void BecomeIdle();

    float _timeScaleMultiplier = 0;
    float _sensivityMultiplier = 0;
    float _stabilityMultiplier = 0;
    float _focusStartThreshold = 0;
    float _transitionSpeed = 0;
    float _focusDuration = 0;
    float _focusOverloadIntensity = 0;
    float _focusOverloadRecoverSpeed = 0;
    engine::Ref<CameraMovement> _cameraMovement;
    engine::Ref<engine::SceneObject> _focusMask;
    float _maskStartSize = 0;
    float _maskEndSize = 0;
    engine::Curve _effectCurve;

    Phase _phase = Phase::Idle;
    RealStepClock _clock;
    float _currentSensivityMultiplier = 1;
    float _currentStabilityMultiplier = 1;
    float _currentTime = 0;
};

}  // namespace Player
