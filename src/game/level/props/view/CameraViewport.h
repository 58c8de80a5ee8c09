#pragma once

#include "engine/scene/Component.h"

/// Gives its camera the whole screen again when sniping begins or resumes, and when the mission ends.
class CameraViewport : public engine::Component {
public:
    static void Reflect(engine::Type<CameraViewport>& type);

    void Reset();
    /// The same as `Reset`.
    void SetWidth() { Reset(); }

    /// On every change of the mission's state; what it was before does not matter.
    void HandleStateChanged();
    void LevelEnded() { SetWidth(); }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    engine::Routine ResetAtEndOfFrame();

    /// Authored with the camera; the viewport always becomes the full screen.
    float _widthOverride = 0;
    bool _startOverride = false;
    bool _applyOnPause = false;
};
