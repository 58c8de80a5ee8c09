/*
 * Registers the canvas types and decides whether a canvas is sorted by itself or within its
 * parent.
 */
#include "engine/widgets/canvas/Canvas.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/UiTree.h"

namespace engine {

REGISTER_TYPE(Canvas);
REGISTER_TYPE(CanvasRaycaster);

void Canvas::Reflect(Type<Canvas>& type) {
    type.Base<Sheet>().Field("overrideSorting", &Canvas::_overrideSorting);
}

void Canvas::SetOverrideSorting(bool on) {
    _overrideSorting = on;
    UiTree::MarkChanged();
}

bool Canvas::HasOwnOrder() const {
    const SceneObject* parent = Object().Parent();
    // A canvas without a canvas above it has its own order. Inactive ancestors count too.
    return _overrideSorting || !parent || !parent->GetComponentInParent<Canvas>(Inactive::Include);
}

}  // namespace engine
