/*
 * Springs the enclosing scroll view to a child: Recenter picks the one nearest to the present
 * offset and passes it to CenterOn, which does the rest.
 */
#include "engine/widgets/toolkit/CenterOnChild.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollBase.h"

namespace engine {

REGISTER_TYPE(CenterOnChild);

void CenterOnChild::Reflect(Type<CenterOnChild>& type) {
    type.Field("springStrength", &CenterOnChild::_springStrength).Method("Recenter", &CenterOnChild::Recenter);
}

void CenterOnChild::CenterOn(Ref<SceneObject> child) {
    const auto scroll = Object().GetComponentInParent<ScrollBase>(Inactive::Include);
    if (!child || !scroll) return;
    // Stored before the event is raised, so a listener that reads CenteredObject gets the new
    // child.
    _centered = child;
    scroll->SpringTo(scroll->OffsetCentering(*child), _springStrength);
    Centered(child);
}

void CenterOnChild::Recenter() {
    if (const auto scroll = Object().GetComponentInParent<ScrollBase>(Inactive::Include)) {
        CenterOn(scroll->ChildNearest(scroll->Offset()));
    }
}

}  // namespace engine
