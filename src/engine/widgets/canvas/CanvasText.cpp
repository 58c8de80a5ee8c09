/*
 * Builds the letters of a canvas text, then lets the effects beside it rework them.
 */
#include "engine/widgets/canvas/CanvasText.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/TextMeshEffect.h"

namespace engine {

REGISTER_TYPE(CanvasText);

void CanvasText::Reflect(Type<CanvasText>& type) {
    ReflectFace(type.Base<CanvasRect>());
}

void CanvasText::Build(UiMesh& mesh, float pixelsPerUnit) {
    AddLetters(mesh, pixelsPerUnit, {});
    // Each enabled effect sees the previous one's result, so an outline after a shadow outlines
    // the shadow too.
    for (const auto& effect : Object().GetComponents<TextMeshEffect>()) {
        if (effect->IsEnabled()) effect->ModifyMesh(mesh.vertices);
    }
}

}  // namespace engine
