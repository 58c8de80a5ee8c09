/*
 * Both effects put tinted copies of the text's vertices behind it, one for the shadow and four for
 * the outline.
 */
#include "engine/widgets/canvas/CanvasShadow.h"

#include <array>

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(CanvasShadow);
REGISTER_TYPE(CanvasOutline);

void CanvasShadow::Reflect(Type<CanvasShadow>& type) {
    type.Field("color", &CanvasShadow::_color).Field("distance", &CanvasShadow::_distance);
}

void CanvasShadow::Set(Color color, Vector2 distance) {
    _color = color;
    _distance = distance;
    Repaint();
}

void CanvasShadow::ModifyMesh(std::vector<UiVertex>& vertices) {
    AddCopiesBehind(vertices, _color, std::array{_distance});
}

void CanvasOutline::ModifyMesh(std::vector<UiVertex>& vertices) {
    // A distance of (1, -1) mirrors to (1, 1); with both negated, the offsets reach all four
    // corners.
    const Vector2 mirrored = GetDistance() * Vector2(1, -1);
    AddCopiesBehind(vertices, GetColor(), std::array{GetDistance(), mirrored, -mirrored, -GetDistance()});
}

}  // namespace engine
