/*
 * Builds a strip of triangles through a list of points, facing the view it is drawn for. Each
 * point yields a pair of vertices, whose width and colour follow its share of the way along, and
 * each pair after the first is joined to the one before. A derived type can measure that share
 * differently.
 */
#include "engine/render/particles/LineRenderer.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(LineRenderer);

void LineRenderer::Reflect(Type<LineRenderer>& type) {
    type.Base<Renderer>().Field("points", &LineRenderer::points).Field("worldSpace", &LineRenderer::worldSpace);
    type.Field("startWidth", &LineRenderer::startWidth).Field("endWidth", &LineRenderer::endWidth);
    type.Field("startColor", &LineRenderer::startColor).Field("endColor", &LineRenderer::endColor);
    type.Field("minScreenWidth", &LineRenderer::minScreenWidth);
}

Vector3 LineRenderer::WorldPoint(size_t index) const {
    return worldSpace ? points[index] : Object().ToWorldPoint(points[index]);
}

float LineRenderer::ShareAt(size_t point) const {
    // Needs at least two points, since one would divide by zero; AddDraws returns before that.
    return static_cast<float>(point) / static_cast<float>(points.size() - 1);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds{points.empty() ? Object().Position() : WorldPoint(0)};
    for (size_t i = 1; i < points.size(); ++i) bounds.Encapsulate(WorldPoint(i));
    bounds.extents += std::max(startWidth, endWidth) / 2;
    return bounds;
}

void LineRenderer::AddDraws(DrawList& list, const View& view, const Bounds& bounds) {
    if (points.size() < 2) return;
    _ribbon.Clear();
    for (uint32_t i = 0; i < points.size(); ++i) {
        const Vector3 point = WorldPoint(i);
        // Measured between the neighbours on both sides, so the ribbon bends evenly at a corner;
        // an end point stands in for its missing neighbour.
        const Vector3 along = WorldPoint(std::min<size_t>(i + 1, points.size() - 1)) - WorldPoint(i > 0 ? i - 1 : 0);
        const Vector3 across = Normalized(Cross(Normalized(along), point - view.position));
        const float share = ShareAt(i);
        const float width = std::max(Lerp(startWidth, endWidth, share), minScreenWidth * view.HeightAt(point));
        for (const float side : {0.0f, 1.0f}) {
            _ribbon.positions.push_back(point + across * width * (side - 0.5f));
            _ribbon.uvs.emplace_back(share, side);
            _ribbon.colors.emplace_back(Lerp(startColor, endColor, share));
        }
        const uint32_t here = i * 2;
        // Point 1 has here = 2 and adds the triangles 0, 2, 3 and 0, 3, 1.
        if (i > 0)
            _ribbon.indices.insert(_ribbon.indices.end(), {here - 2, here, here + 1, here - 2, here + 1, here - 1});
    }
    list.Add(ItemFor(_ribbon, 0, view.DepthOf(bounds.center)));
}

}  // namespace engine
