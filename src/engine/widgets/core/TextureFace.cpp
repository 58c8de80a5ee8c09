/*
 * Draws a texture as one quad; its setter announces nothing, so IsOutdated finds a changed texture
 * by comparing.
 */
#include "engine/widgets/core/TextureFace.h"

#include "engine/assets/Texture.h"

namespace engine {

void TextureFace::Build(UiMesh& mesh, float /*pixelsPerUnit*/) {
    mesh.texture = MainTexture();
    if (!mesh.texture) return;
    const Rect rect = GetElement().LocalRect();
    // Half the width of a 200 by 100 texture counts as square.
    const Vector2 shape = Vector2(mesh.texture->Width(), mesh.texture->Height()) * glm::abs(_uv.Size());
    mesh.AddQuad(_keepAspect ? FitInside(rect, shape) : rect, _uv, OpaqueColor());
}

bool TextureFace::IsOutdated(const UiMesh& mesh, float /*pixelsPerUnit*/) const {
    return mesh.texture != MainTexture() || (!mesh.texture && !mesh.vertices.empty());
}

}  // namespace engine
