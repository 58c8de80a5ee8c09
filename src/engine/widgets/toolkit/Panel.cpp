/*
 * Exposes a panel's depth to reflection and marks the UI tree changed on each SetDepth, even with
 * an equal depth.
 */
#include "engine/widgets/toolkit/Panel.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/UiTree.h"

namespace engine {

REGISTER_TYPE(Panel);

void Panel::Reflect(Type<Panel>& type) {
    type.Base<Sheet>().Field("depth", &Panel::_depth);
}

void Panel::SetDepth(int depth) {
    _depth = depth;
    UiTree::MarkChanged();
}

}  // namespace engine
