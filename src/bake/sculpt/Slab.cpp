/*
 * Cuts a bevelled slab out of an outline. SlabCutter reads the corners anticlockwise, then Cut
 * builds one flank from the outer contour inwards over the bevel, mirrors it to the other side,
 * and joins the two with a rim. VertexAt puts the contour points of both flank and rim in space,
 * so they meet at the same edge. The far mesh stays empty.
 */
#include "bake/sculpt/Slab.h"

#include <algorithm>
#include <cmath>

#include "bake/mesh/Shapes.h"
#include "engine/core/Math.h"

namespace bake {

namespace {

/// A rim longer than this goes on in another chart, so that charts pack well.
constexpr float LongestRimChart = 0.3f;
constexpr float WideBevel = 0.004f;

struct SlabCorner {
    glm::vec2 point;
    float rounding = 0.0f;
};

struct ContourPoint {
    glm::vec2 point, normal;
};

using Contour = std::vector<ContourPoint>;

// Outward holds only for an anticlockwise outline: a run to the right along the bottom gives (0,
// -1). The two points must differ, or there is no direction to normalise.
glm::vec2 OutwardNormal(glm::vec2 from, glm::vec2 to) {
    return glm::normalize(glm::vec2(to.y - from.y, from.x - to.x));
}

std::vector<SlabCorner> ReadAnticlockwiseCorners(const Recipe& shape) {
    std::vector<SlabCorner> corners;
    for (const Recipe& item : shape.Items("outline")) {
        const glm::vec3 values =
            item.Items().size() == 3 ? item.Vec3() : glm::vec3(item.Vec2(), shape.Float("round", 0.0f));
        if (!corners.empty() && corners.back().point == glm::vec2(values)) item.Fail("repeats the point before it");
        corners.push_back({values, values.z});
    }
    if (corners.size() < 3) shape.Fail("an outline needs three points or more");
    // Sums to twice the signed area. A unit square listed clockwise gives -2 and is turned round,
    // since OutwardNormal depends on the order.
    float area = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i].point, b = corners[(i + 1) % corners.size()].point;
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0.0f) std::ranges::reverse(corners);
    return corners;
}

class SlabCutter {
public:
    explicit SlabCutter(const Recipe& shape) : _corners(ReadAnticlockwiseCorners(shape)) {
        _widths = shape["width"].IsNumber() ? glm::vec2(shape.Float("width")) : shape.Vec2("width");
        // At most half the narrower width, so that the rim never crosses the middle: widths of
        // 0.03 and 0.05 hold the bevel to 0.015.
        _bevel = std::min(shape.Float("bevel", 0.0f), 0.5f * std::min(_widths.x, _widths.y));
        _low = _high = _corners.front().point;
        for (const SlabCorner& corner : _corners) {
            _low = glm::min(_low, corner.point);
            _high = glm::max(_high, corner.point);
        }
    }

    Patchwork Cut() {
        // The flank is chart 0, so this comes before AddRim, which numbers its charts from the
        // list's length.
        _result.chartSizes = {_high - _low};
        AddFlank();
        // Mirrors a copy while only the flank is there; the rim reaches both sides by itself.
        _result.mesh.Append(Mesh(_result.mesh).Scale({-1.0f, 1.0f, 1.0f}));
        AddRim();
        return std::move(_result);
    }

private:
    const SlabCorner& CornerAt(size_t index) const { return _corners[index % _corners.size()]; }

    glm::vec2 InsetCorner(size_t index, float inset) const {
        const glm::vec2 point = CornerAt(index).point;
        const glm::vec2 before = OutwardNormal(CornerAt(index + _corners.size() - 1).point, point);
        const glm::vec2 after = OutwardNormal(point, CornerAt(index + 1).point);
        // Moves the corner to where its two edges meet once each is shifted inwards by the inset;
        // a square corner moves by the inset along both normals. The floor of 0.3 keeps a
        // needle-sharp corner from shooting far inside.
        return point - (before + after) * (inset / std::max(1.0f + glm::dot(before, after), 0.3f));
    }

    /// Every inset gives equally many points. A sharp corner gives two, one for each of its normals.
    Contour ContourAt(float inset) const {
        Contour contour;
        for (size_t i = _corners.size(); i < 2 * _corners.size(); ++i) {
            const glm::vec2 before = InsetCorner(i - 1, inset), here = InsetCorner(i, inset),
                            after = InsetCorner(i + 1, inset);
            const glm::vec2 normalIn = OutwardNormal(CornerAt(i - 1).point, CornerAt(i).point);
            const glm::vec2 normalOut = OutwardNormal(CornerAt(i).point, CornerAt(i + 1).point);
            const float rounding = CornerAt(i).rounding;
            // A curve takes at most 48 percent of an edge, so the curves at its two ends can't
            // meet: with a rounding of 0.02, an edge 0.01 long is left at 0.0048.
            const auto towards = [&](glm::vec2 other) {
                return engine::MoveTowards(here, glm::mix(here, other, 0.48f), rounding);
            };
            // The count depends on the rounding, never on the inset, so AddFlank can join two
            // contours point by point.
            const int steps = rounding == 0.0f ? 1 : rounding < 0.008f ? 2 : 4;
            for (int step = 0; step <= steps; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(steps);
                const glm::vec2 point =
                    glm::mix(glm::mix(towards(before), here, t), glm::mix(here, towards(after), t), t);
                contour.push_back({rounding == 0.0f ? here : point, glm::normalize(glm::mix(normalIn, normalOut, t))});
            }
        }
        return contour;
    }

    /// `turn` is the way round the bevel, in radians: 0 on the rim, a right angle on the flank.
    Vertex VertexAt(const ContourPoint& at, float turn) const {
        const glm::vec2 within = glm::clamp((at.point - _low) / (_high - _low), 0.0f, 1.0f);
        // The rim lies one bevel inside the flank. Halfway between widths of 0.04 and 0.02, with a
        // bevel of 0.003, x is 0.012 on the rim and 0.015 on the flank.
        const float x = 0.5f * glm::mix(_widths.x, _widths.y, within.x) - _bevel * (1.0f - std::sin(turn));
        Vertex vertex;
        vertex.position = {x, at.point.y, at.point.x};
        vertex.normal = {std::sin(turn), at.normal.y * std::cos(turn), at.normal.x * std::cos(turn)};
        vertex.uv = within;
        return vertex;
    }

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
        // Winding follows the normals, so callers may give the corners either way round. Triangles
        // without area, as between the two points of a sharp corner, are dropped.
        const float facing =
            glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal);
        if (std::abs(facing) < 1e-10f) return;
        for (const Vertex* vertex : {&a, facing > 0 ? &b : &c, facing > 0 ? &c : &b}) {
            _result.mesh.indices.push_back(static_cast<uint32_t>(_result.mesh.vertices.size()));
            _result.mesh.vertices.push_back(*vertex);
        }
    }

    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }

    void AddFlank() {
        constexpr float RightAngle = engine::Pi / 2.0f;
        const int steps = _bevel == 0.0f ? 0 : _bevel < WideBevel ? 1 : 3;
        Contour outer = ContourAt(0.0f);
        for (int step = 0; step < steps; ++step) {
            const float from = RightAngle * static_cast<float>(step) / static_cast<float>(steps);
            const float to = RightAngle * static_cast<float>(step + 1) / static_cast<float>(steps);
            // The bevel is a quarter circle: three steps inset by about 0.13, 0.5 and 1 times the
            // bevel.
            const Contour inner = ContourAt(_bevel * (1.0f - std::cos(to)));
            for (size_t i = 0; i < outer.size(); ++i) {
                const size_t next = (i + 1) % outer.size();
                AddQuad(VertexAt(outer[i], from), VertexAt(outer[next], from), VertexAt(inner[next], to),
                        VertexAt(inner[i], to));
            }
            outer = inner;
        }
        std::vector<glm::vec3> corners;
        for (const ContourPoint& at : outer) {
            // Sharp corners occur twice in a row in a contour, and the polygon gets each once.
            if (corners.empty() || glm::vec2(corners.back()) != at.point) corners.emplace_back(at.point, 0.0f);
        }
        const Mesh face = shapes::Polygon(corners);
        const auto corner = [&](size_t index) {
            // Only the polygon's positions are used; at a right angle the outline's normal has no
            // part, so an empty one will do.
            return VertexAt({face.vertices[face.indices[index]].position, {}}, RightAngle);
        };
        for (size_t i = 0; i < face.indices.size(); i += 3) AddTriangle(corner(i), corner(i + 1), corner(i + 2));
    }

    void AddRim() {
        Contour contour = ContourAt(0.0f);
        contour.push_back(contour.front());
        for (size_t first = 0; first + 1 < contour.size();) {
            std::vector<float> distances{0.0f};
            size_t last = first;
            // A chart closes at the first point at or past the limit, and the next starts on that
            // same point, so no gap opens. Edges aren't split: three of 0.2 give charts of 0.4 and
            // 0.2.
            for (; last + 1 < contour.size() && distances.back() < LongestRimChart; ++last) {
                distances.push_back(distances.back() + glm::distance(contour[last].point, contour[last + 1].point));
            }
            AddRimChart(std::span(contour).subspan(first, last - first + 1), distances);
            first = last;
        }
    }

    void AddRimChart(std::span<const ContourPoint> points, const std::vector<float>& distances) {
        const size_t chart = _result.chartSizes.size();
        _result.chartSizes.emplace_back(distances.back(), std::max(_widths.x, _widths.y) - 2.0f * _bevel);
        const auto vertexAt = [&](size_t index, float side) {
            Vertex vertex = VertexAt(points[index], 0.0f);
            vertex.position.x *= side;
            vertex.uv = Patchwork::UvOn(chart, {distances[index] / distances.back(), 0.5f + 0.5f * side});
            return vertex;
        };
        for (size_t i = 0; i + 1 < points.size(); ++i)
            AddQuad(vertexAt(i, -1), vertexAt(i + 1, -1), vertexAt(i + 1, 1), vertexAt(i, 1));
    }

    std::vector<SlabCorner> _corners;
    glm::vec2 _widths;  ///< At the back and at the front.
    float _bevel;
    glm::vec2 _low, _high;
    Patchwork _result;
};

}  // namespace

Patchwork BuildSlab(const Recipe& shape) {
    // Cut moves its result out, so each shape takes a new cutter.
    return SlabCutter(shape).Cut();
}

}  // namespace bake
