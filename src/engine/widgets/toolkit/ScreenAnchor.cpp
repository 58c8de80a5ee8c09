/*
 * Places an object from fractions of the root's screen rectangle plus a fixed offset, on enabling
 * and whenever the relative offset is set.
 */
#include "engine/widgets/toolkit/ScreenAnchor.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/UiRoot.h"

namespace engine {

REGISTER_TYPE(ScreenAnchor);

void ScreenAnchor::Reflect(Type<ScreenAnchor>& type) {
    type.Field("side", &ScreenAnchor::_side).Field("relativeOffset", &ScreenAnchor::_relativeOffset);
    type.Field("offset", &ScreenAnchor::_offset);
}

void ScreenAnchor::SetRelativeOffset(Vector2 offset) {
    _relativeOffset = offset;
    Arrange();
}

void ScreenAnchor::Arrange() {
    const auto root = Object().GetComponentInParent<UiRoot>(Inactive::Include);
    if (!root) return;
    const Rect screen = root->ScreenRect();
    // On a screen from 0 to 1000, side 0.5 and relative offset 0.1 give 600, before `_offset`.
    const Vector2 place = screen.Min() + screen.Size() * (_side + _relativeOffset) + _offset;
    Object().SetLocalPosition({place, Object().LocalPosition().z});
}

}  // namespace engine
