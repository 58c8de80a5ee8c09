/*
 * Moves a sky with a camera, so that the viewer never gets nearer to it. With _useMainCamera the
 * mission's current camera is followed once a frame; otherwise the sky jumps to each camera just
 * before that camera draws it.
 */
#include "game/level/props/view/Skydome.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(Skydome);

void Skydome::Reflect(engine::Type<Skydome>& type) {
    type.Field("_PositionOffset", &Skydome::_PositionOffset).Field("_rotationSpeed", &Skydome::_rotationSpeed);
    type.Field("_useMainCamera", &Skydome::_useMainCamera).Field("_followRotation", &Skydome::_followRotation);
}

void Skydome::OnWake() {
    const auto renderer = GetComponent<engine::Renderer>();
    // Without a renderer there is no draw to wait for, and only the mission's camera can move the
    // sky.
    if (!renderer) return;
    renderer->WillDraw.Add(this, [this](engine::Camera& camera) {
        if (IsEnabled() && !_useMainCamera) Object().SetPosition(camera.Object().Position() + _PositionOffset);
    });
}

void Skydome::OnFrame() {
    // Scaled by the frame's time, so _rotationSpeed is in degrees a second. _followRotation stops
    // this turning even when no mission camera is in use.
    if (!_followRotation) Object().Rotate({0, _rotationSpeed * engine::Time::Delta(), 0});
    if (!_useMainCamera || !LevelController::Instance()) return;
    const auto camera = LevelController::Instance()->CurrentCamera();
    if (!camera) return;
    Object().SetPosition(camera->Position() + _PositionOffset);
    // Only the heading is copied; pitch or roll would tilt the horizon with the view.
    if (_followRotation) Object().SetEulerAngles({0, camera->EulerAngles().y, 0});
}
