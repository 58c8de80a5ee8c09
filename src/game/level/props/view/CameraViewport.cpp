/*
 * Listens to the mission and sets the camera's viewport back to the full screen on certain
 * changes. The subscriptions are made on the first frame and removed in OnDestroy. Without a
 * mission it does nothing by itself, though Reset and SetWidth can still be called by name.
 */
#include "game/level/props/view/CameraViewport.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(CameraViewport);

void CameraViewport::Reflect(engine::Type<CameraViewport>& type) {
    type.Field("_widthOverride", &CameraViewport::_widthOverride)
        .Field("_startOverride", &CameraViewport::_startOverride)
        .Field("_applyOnPause", &CameraViewport::_applyOnPause);
    type.Method("Reset", &CameraViewport::Reset).Method("SetWidth", &CameraViewport::SetWidth);
}

void CameraViewport::Reset() {
    // The rectangle is in shares of the screen: it starts at a corner and spans the whole width
    // and height.
    GetComponent<engine::Camera>()->SetViewport({0, 0, 1, 1});
}

void CameraViewport::OnFirstFrame() {
    const auto mission = LevelController::Instance();
    if (!mission) return;
    mission->LevelEnded.Add(this, &CameraViewport::LevelEnded);
    // The state passed in is dropped, as HandleStateChanged asks the mission for the current one.
    mission->StateChanged.Add(this, [this](LevelController::LevelState) { HandleStateChanged(); });
    if (_startOverride) StartRoutine(ResetAtEndOfFrame());
}

void CameraViewport::OnDestroy() {
    const auto mission = LevelController::Instance();
    // The mission may be gone first when a level is torn down.
    if (!mission) return;
    mission->LevelEnded.RemoveAll(this);
    mission->StateChanged.RemoveAll(this);
}

engine::Routine CameraViewport::ResetAtEndOfFrame() {
    // Waiting lets the reset have the last word over whatever else sets the viewport during the
    // first frame.
    AWAIT(engine::EndOfFrame());
    Reset();
}

void CameraViewport::HandleStateChanged() {
    const LevelController& mission = *LevelController::Instance();
    // Sniping resets whatever the settings; a pause does so only when _applyOnPause is set.
    if (mission.IsSniping()) return Reset();
    if (_applyOnPause && mission.State() == LevelController::LevelState::Paused) SetWidth();
}
