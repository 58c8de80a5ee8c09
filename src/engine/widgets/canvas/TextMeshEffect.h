#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "engine/widgets/core/UiMesh.h"

namespace engine {

/// Reworks the mesh of the canvas text on its object whenever that is rebuilt. Effects run in component order.
class TextMeshEffect : public Component {
public:
    /// The first effect gets six vertices for each character, blanks and line breaks included.
    virtual void ModifyMesh(std::vector<UiVertex>& vertices) = 0;

    /// Puts a copy of the mesh in that colour behind it, for each of the offsets in turn.
    static void AddCopiesBehind(std::vector<UiVertex>& vertices, Color color, std::span<const Vector2> offsets);

protected:
    void OnEnable() override { Repaint(); }
    void OnDisable() override { Repaint(); }
    void Repaint() const;
};

}  // namespace engine
