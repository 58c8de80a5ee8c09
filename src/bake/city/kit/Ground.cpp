/*
 * Builds the ground from outlines in x and z, as drawn faces and, for land and slabs, as collision
 * too. Outlines are wound one way and rounded, then lifted into rings at a height, which are
 * filled as polygons or joined in pairs into strips. Height keeps the layers apart: land at
 * RoadLevel, slabs at 0, and paint slightly above either.
 */
#include "bake/city/kit/Ground.h"

#include "bake/mesh/Shapes.h"
#include "bake/props/Solids.h"

namespace bake::city {

namespace {

using Outline = std::vector<glm::vec2>;

// The step between layers of paint: a patch of layer 1 on the road lies at -0.108, and the road's
// markings, two steps up, at -0.096.
constexpr float PaintThickness = 0.012f;
constexpr float KerbWidth = 0.3f;
/// A kerb is a ramp to whatever walks or rolls against it.
constexpr float KerbRamp = 0.45f;
constexpr float QuayFoot = -3.0f;

/// Turns an outline clockwise as seen from above, so that faces made from it look up.
Outline Clockwise(Outline outline) {
    // Sums twice the signed area, whose sign tells the winding. Grown relies on the result as
    // well, because LeftOf points out of the outline only when it runs clockwise.
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 next = outline[(i + 1) % outline.size()];
        area += outline[i].x * next.y - next.x * outline[i].y;
    }
    if (area > 0.0f) std::ranges::reverse(outline);
    return outline;
}

// Replaces each corner by five points on a quadratic curve. For a right angle at the origin and a
// radius of 1, the middle point is 0.25 from both sides. The radius has to stay below half the
// shortest side, or neighbouring curves touch or cross.
Outline Rounded(const Outline& outline, float radius) {
    if (radius == 0.0f) return outline;
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2& corner = outline[i];
        const glm::vec2 from =
            corner + glm::normalize(outline[(i + outline.size() - 1) % outline.size()] - corner) * radius;
        const glm::vec2 to = corner + glm::normalize(outline[(i + 1) % outline.size()] - corner) * radius;
        for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
    }
    return rounded;
}

Outline OutlineOf(const Recipe& area) {
    return Rounded(Clockwise(ReadOutline(area["outline"])), area.Float("round", 0.0f));
}

// A unit vector, so the two points have to differ.
glm::vec2 LeftOf(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = glm::normalize(to - from);
    return {-along.y, along.x};
}

// Moves the sides outwards by `margin`, or inwards if it is negative. At a right angle the dot is
// 0 and the corner moves by the sum of both normals; on a straight run it is 1, which halves the
// sum to a single normal. A corner must not fold right back, where the divisor is 0.
shapes::Ring Grown(const Outline& outline, float margin, float height) {
    shapes::Ring ring;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 before = LeftOf(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const glm::vec2 after = LeftOf(outline[i], outline[(i + 1) % outline.size()]);
        ring.push_back(AtHeight(outline[i] + (before + after) * margin / (1.0f + glm::dot(before, after)), height));
    }
    return ring;
}

// Joins the rings index by index, so both need the same number of corners in the same order, as
// two rings grown from one outline have.
Mesh Skirt(const shapes::Ring& outer, const shapes::Ring& inner, glm::vec4 color = glm::vec4(1.0f)) {
    Mesh mesh;
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        mesh.AddFace(std::array{outer[i], outer[next], inner[next], inner[i]}, color);
    }
    return mesh;
}

void Cover(Scenery& scenery, const Recipe& area, Mesh mesh) {
    scenery.ground.Add(mesh.Paint(area.Color("color")), ReadPattern(area["pattern"]));
}

Mesh Ribbon(const Outline& path, float width, float height) {
    // An inner point takes its direction from the points before and after it, so that the segments
    // that meet there share an edge and leave no gap. The ends use their only segment.
    const auto edge = [&](size_t i, float side) {
        const glm::vec2 left = LeftOf(path[i == 0 ? 0 : i - 1], path[std::min(i + 1, path.size() - 1)]);
        return AtHeight(path[i] + left * side * width / 2.0f, height);
    };
    Mesh mesh;
    for (size_t i = 1; i < path.size(); ++i)
        mesh.AddFace(std::array{edge(i - 1, 1.0f), edge(i, 1.0f), edge(i, -1.0f), edge(i - 1, -1.0f)});
    return mesh;
}

void LayPatch(const Recipe& patch, Scenery& scenery) {
    const float height = (patch.Bool("onRoad", false) ? RoadLevel : 0.0f) + PaintThickness * patch.Float("layer", 1.0f);
    if (patch.Has("path"))
        return Cover(scenery, patch, Ribbon(ReadOutline(patch["path"]), patch.Float("width"), height));
    Cover(scenery, patch, shapes::Polygon(Grown(OutlineOf(patch), 0.0f, height)));
}

void LaySlab(const Recipe& slab, Scenery& scenery) {
    const Outline outline = OutlineOf(slab);
    const glm::vec4 kerb = slab.Color("kerb");
    const shapes::Ring edge = Grown(outline, 0.0f, 0.0f);
    const shapes::Ring paved = Grown(outline, -KerbWidth, 0.0f);
    Cover(scenery, slab, shapes::Polygon(paved));
    scenery.ground.Add(Skirt(edge, paved, kerb), Pattern::Plaster);
    scenery.ground.Add(Skirt(Grown(outline, 0.02f, RoadLevel), edge, kerb * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f)),
                       Pattern::Plain);
    // Collision differs from what is drawn: one flat top out to the kerb's edge, then a ramp 0.45
    // wide over the drop of 0.12, where the drawn face leans out by just 0.02.
    scenery.collision.Append(shapes::Polygon(edge));
    scenery.collision.Append(Skirt(Grown(outline, KerbRamp, RoadLevel), edge));
}

/// A stretch between two junctions: a dashed centre line, and at each end a crossing with its stop line.
void MarkRoad(const Recipe& road, Scenery& scenery) {
    constexpr float CrossingDepth = 3.0f;
    constexpr float StripePitch = 1.1f;
    constexpr float DashPitch = 6.0f;
    const glm::vec2 from = road.Vec2("from");
    const float length = glm::distance(from, road.Vec2("to"));
    const glm::vec2 along = (road.Vec2("to") - from) / length;
    const glm::vec2 left = LeftOf(from, road.Vec2("to"));
    const float half = road.Float("width") / 2.0f;
    const auto stripe = [&](float start, float end, float offset, float width, glm::vec4 color) {
        const Outline line{from + along * start + left * offset, from + along * end + left * offset};
        scenery.ground.Add(Ribbon(line, width, RoadLevel + 2.0f * PaintThickness).Paint(color), Pattern::Asphalt);
    };

    const glm::vec4 paint = road.Color("paint");
    const float clear = 2.0f * CrossingDepth + 1.5f;
    // A road of 57 has 42 left between its clear ends, so it gets 7 dashes centred from 10.5 to
    // 46.5. On a short road the count is 0 or less and the loop does not run.
    const int dashes = static_cast<int>(std::lround((length - 2.0f * clear) / DashPitch));
    for (int dash = 0; dash < dashes; ++dash) {
        const float middle =
            length / 2.0f + (static_cast<float>(dash) - static_cast<float>(dashes - 1) / 2.0f) * DashPitch;
        stripe(middle - 1.5f, middle + 1.5f, 0.0f, 0.2f, road.Color("centreLine", paint));
    }
    if (!road.Bool("crossings", true)) return;
    // Offsets are whole multiples of the pitch from the centre line, so one bar lies on it. A half
    // width of 4 gives 7 bars, from -3.3 to 3.3.
    const float firstOffset = -std::floor(half / StripePitch - 0.5f) * StripePitch;
    const int bars = static_cast<int>(std::ceil((half - 0.5f - firstOffset) / StripePitch));
    for (int bar = 0; bar < bars; ++bar) {
        const float offset = firstOffset + static_cast<float>(bar) * StripePitch;
        stripe(1.5f, 1.5f + CrossingDepth, offset, 0.55f, paint);
        stripe(length - 1.5f - CrossingDepth, length - 1.5f, offset, 0.55f, paint);
    }
    // A stop line spans one half of the road, on opposite halves at the two ends, and lies 1.0
    // beyond the crossing.
    stripe(clear - 2.0f, clear - 1.65f, half / 2.0f - 0.1f, half - 0.4f, paint);
    stripe(length - clear + 1.65f, length - clear + 2.0f, 0.1f - half / 2.0f, half - 0.4f, paint);
}

void LayLand(const Recipe& land, Scenery& scenery) {
    const Outline outline = OutlineOf(land);
    const shapes::Ring top = Grown(outline, 0.0f, RoadLevel);
    // Both rings are the same outline with no margin, so the quay's walls are vertical.
    const Mesh quay = Skirt(Grown(outline, 0.0f, QuayFoot), top, land.Color("quay"));
    Cover(scenery, land, shapes::Polygon(top));
    scenery.ground.Add(quay, Pattern::Stone);
    scenery.collision.Append(shapes::Polygon(top));
    scenery.collision.Append(quay);
}

}  // namespace

void LayGround(const Recipe& city, Scenery& scenery) {
    // From the top layer down, so that the depth test spares shading what is covered.
    for (const Recipe& patch : city.Items("patches")) LayPatch(patch, scenery);
    for (const Recipe& slab : city.Items("slabs")) LaySlab(slab, scenery);
    for (const Recipe& road : city.Items("roads")) MarkRoad(road, scenery);
    for (const Recipe& land : city.Items("land")) LayLand(land, scenery);
}

}  // namespace bake::city
