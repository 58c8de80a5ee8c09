/*
 * Turns objects frame by frame, either to face a target or by adding to angles that the component
 * keeps itself.
 */
#include "game/tools/components/TarrowMovers.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(TarrowLookAt);
REGISTER_TYPE(TarrowMonoRotation);

void TarrowLookAt::Reflect(engine::Type<TarrowLookAt>& type) {
    type.Field("target", &TarrowLookAt::target);
}

void TarrowLookAt::OnFirstFrame() {
    // A target set beforehand wins over the camera.
    if (const auto camera = engine::Camera::Main(); camera && !target) target = camera->Object();
    if (!target) SetEnabled(false);
}

void TarrowLookAt::OnFrame() {
    if (target) Object().LookAt(target->Position());
}

void TarrowMonoRotation::Reflect(engine::Type<TarrowMonoRotation>& type) {
    type.Field("rotSpeed", &TarrowMonoRotation::rotSpeed);
}

void TarrowMonoRotation::Rest(engine::Vector3 localVec) {
    // The sum is kept here because Euler angles read back from a rotation can come in another,
    // equivalent form.
    rotCurr = localVec;
    Object().SetLocalEulerAngles(rotCurr);
}
