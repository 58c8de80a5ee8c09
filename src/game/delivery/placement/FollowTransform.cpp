/*
 * Copies the masked axes late in each frame, after the ordinary frame step in which the source may
 * have moved.
 */
#include "game/delivery/placement/FollowTransform.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Framework::FollowTransform);

namespace Framework {

void FollowTransform::Reflect(engine::Type<FollowTransform>& type) {
    type.Field("_source", &FollowTransform::_source);
    type.Field("_positionMask", &FollowTransform::_positionMask);
    type.Field("_rotationMask", &FollowTransform::_rotationMask);
}

void FollowTransform::Vector3Mask::Reflect(engine::Type<Vector3Mask>& type) {
    type.Field("X", &Vector3Mask::X).Field("Y", &Vector3Mask::Y).Field("Z", &Vector3Mask::Z);
}

void FollowTransform::OnLateFrame() {
    engine::SceneObject& self = Object();
    // With no axis chosen the source is not touched at all, so it may then be empty.
    if (_positionMask.HasAny()) self.SetPosition(_positionMask.Merge(self.Position(), _source->Position()));
    // Angles are mixed axis by axis as Euler angles, since the parts of a quaternion cannot be
    // swapped one at a time.
    if (_rotationMask.HasAny()) self.SetEulerAngles(_rotationMask.Merge(self.EulerAngles(), _source->EulerAngles()));
}

}  // namespace Framework
