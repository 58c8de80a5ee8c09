#pragma once

#include "engine/widgets/canvas/TextMeshEffect.h"

namespace engine {

/// Draws a canvas text once more behind itself.
class CanvasShadow : public TextMeshEffect {
public:
    static void Reflect(Type<CanvasShadow>& type);

    Color GetColor() const { return _color; }
    Vector2 GetDistance() const { return _distance; }
    void Set(Color color, Vector2 distance);

    void ModifyMesh(std::vector<UiVertex>& vertices) override;

private:
    Color _color{0, 0, 0, 0.5f};
    Vector2 _distance{1, -1};
};

/// Draws it four times behind itself, once towards each corner.
class CanvasOutline : public CanvasShadow {
public:
    void ModifyMesh(std::vector<UiVertex>& vertices) override;
};

}  // namespace engine
