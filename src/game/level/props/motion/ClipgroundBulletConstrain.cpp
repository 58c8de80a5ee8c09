/*
 * Copies poses from a clip's objects to this object and its children on each frame, so the copies
 * follow the clip.
 */
#include "game/level/props/motion/ClipgroundBulletConstrain.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(ClipgroundBulletConstrain);

namespace {

void MirrorPose(engine::SceneObject& object, const engine::SceneObject& model) {
    object.SetLocalPosition(model.LocalPosition());
    object.SetRotation(model.Rotation());
    object.SetLocalScale(model.LocalScale());
}

}  // namespace

void ClipgroundBulletConstrain::Reflect(engine::Type<ClipgroundBulletConstrain>& type) {
    type.Field("clipGround", &ClipgroundBulletConstrain::clipGround)
        .Field("bulletSlots", &ClipgroundBulletConstrain::bulletSlots);
}

void ClipgroundBulletConstrain::OnFrame() {
    int child = 0;
    for (const engine::SceneObject* slot : bulletSlots) {
        // The child index moves on just for slots that are set: with slots A, null, B, child 0
        // takes A and child 1 takes B. Slots beyond the last child are ignored.
        if (slot && child < Object().ChildCount()) MirrorPose(Object().Child(child++), *slot);
    }
    if (clipGround) MirrorPose(Object(), *clipGround);
}
