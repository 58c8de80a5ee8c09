/*
 * Shared help for text effects: copying the mesh and asking the text to rebuild.
 */
#include "engine/widgets/canvas/TextMeshEffect.h"

#include "engine/widgets/canvas/CanvasText.h"

namespace engine {

void TextMeshEffect::AddCopiesBehind(std::vector<UiVertex>& vertices, Color color, std::span<const Vector2> offsets) {
    // Gathered apart, since inserting while looping would invalidate the iteration. Six vertices
    // and four offsets give 24 copies, then the original six last, on top.
    std::vector<UiVertex> copies;
    for (const Vector2& offset : offsets) {
        for (const UiVertex& vertex : vertices) copies.push_back({vertex.position + offset, vertex.uv, color});
    }
    vertices.insert(vertices.begin(), copies.begin(), copies.end());
}

void TextMeshEffect::Repaint() const {
    if (const auto text = GetComponent<CanvasText>()) text->Repaint();
}

}  // namespace engine
