/*
 * Exposes the sheet's settings by name and marks the UI tree as changed when its order is set or
 * it is enabled or disabled.
 */
#include "engine/widgets/core/Sheet.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/core/UiTree.h"

namespace engine {

void Sheet::Reflect(Type<Sheet>& type) {
    type.Field("sortingOrder", &Sheet::_sortingOrder).Field("alpha", &Sheet::_alpha);
    type.Field("clip", &Sheet::_clip).Field("camera", &Sheet::_camera);
}

void Sheet::SetSortingOrder(int order) {
    _sortingOrder = order;
    UiTree::MarkChanged();
}

void Sheet::OnEnable() {
    UiTree::MarkChanged();
}

void Sheet::OnDisable() {
    UiTree::MarkChanged();
}

}  // namespace engine
