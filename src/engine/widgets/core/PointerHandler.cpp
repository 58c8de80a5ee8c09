/*
 * Turns pixels into an object's space by inverting its mapping to the screen; needs a UiRoot
 * above.
 */
#include "engine/widgets/core/PointerHandler.h"

#include "engine/widgets/core/UiRoot.h"

namespace engine {

Vector2 PointerHandler::PointIn(const SceneObject& space, Vector2 pixel) {
    return space.GetComponentInParent<UiRoot>(Inactive::Include)->ToScreen(space).Inverse()(pixel);
}

}  // namespace engine
