/*
 * Exposes a widget's depth to reflection and marks the UI tree changed after each write through
 * SetDepth.
 */
#include "engine/widgets/toolkit/Widget.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/UiTree.h"

namespace engine {

REGISTER_TYPE(Widget);

void Widget::Reflect(Type<Widget>& type) {
    type.Base<Element>().Field("depth", &Widget::_depth);
}

void Widget::SetDepth(int depth) {
    _depth = depth;
    UiTree::MarkChanged();
}

}  // namespace engine
