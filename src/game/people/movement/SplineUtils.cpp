/*
 * Turns control points into sampled points on a smooth curve, and a row of points into a ribbon
 * mesh. SampleCurve walks the spans between neighbouring control points and asks a Segment for
 * positions and, for even spacing, for the speed of the curve. GenerateSplinePoints adds the end
 * point that the sampling leaves out. The functions keep no state between calls.
 */
#include "game/people/movement/SplineUtils.h"

#include <cmath>

#include "engine/assets/Geometry.h"
#include "game/app/utils/NumberUtils.h"

namespace SplineUtils {
namespace {

using engine::Vector3;

/// A cubic Hermite span between two neighbouring control points.
struct Segment {
    // Needs first + 1 to be a valid index. An inner tangent is half the way between the two
    // neighbours of its point, so adjoining spans share it: for 0, 1, 3 on a line, the first span
    // arrives with 1.5 and the second leaves with 1.5. At either end of the curve a neighbour is
    // lacking and the span itself serves as tangent.
    Segment(std::span<const Vector3> points, size_t first)
        : from(points[first]),
          to(points[first + 1]),
          leaving(first > 0 ? 0.5f * (to - points[first - 1]) : to - from),
          arriving(first + 2 < points.size() ? 0.5f * (points[first + 2] - from) : to - from) {}

    Vector3 PointAt(float u) const {
        const float u2 = u * u, u3 = u2 * u;
        return (2 * u3 - 3 * u2 + 1) * from + (u3 - 2 * u2 + u) * leaving + (3 * u2 - 2 * u3) * to +
               (u3 - u2) * arriving;
    }
    // The length of PointAt's derivative, that is, distance per unit of u. On a straight span of
    // length 10 with both tangents 10 it is 10 at u = 0, so an even step of 0.5 advances u by
    // 0.05.
    float SpeedAt(float u) const {
        const float u2 = u * u;
        return engine::Length((6 * u2 - 6 * u) * (from - to) + (3 * u2 - 4 * u + 1) * leaving +
                              (3 * u2 - 2 * u) * arriving);
    }

    Vector3 from, to, leaving, arriving;
};

}  // namespace

std::vector<Vector3> SampleCurve(std::span<const Vector3> controlPoints, float step, bool uniform) {
    if (step <= 0) step = DefaultStep;
    std::vector<Vector3> points;
    float u = 0;
    // What u overshoots is carried into the next span, so the spacing does not restart at a
    // control point: with a plain step of 0.3 the first span is sampled at 0, 0.3, 0.6 and 0.9,
    // and the next starts at 0.2.
    for (size_t first = 0; first + 1 < controlPoints.size(); ++first, u -= 1) {
        const Segment segment(controlPoints, first);
        while (u < 1) {
            points.push_back(segment.PointAt(u));
            // Where the curve stands still (two equal control points) an even distance has no end: a plain parameter
            // step there keeps the rest of the curve.
            const float advance = uniform ? step / segment.SpeedAt(u) : step;
            u += std::isfinite(advance) ? advance : step;
        }
    }
    return points;
}

std::vector<Vector3> GenerateSplinePoints(std::span<const Vector3> controlPoints, float step, bool uniform) {
    if (controlPoints.size() < 2) return {};
    if (controlPoints.size() == 2) return {controlPoints.begin(), controlPoints.end()};
    std::vector<Vector3> points = SampleCurve(controlPoints, step, uniform);
    points.push_back(controlPoints.back());
    return points;
}

float StepForSpeed(float speed) {
    return Utils::LinearTranfer(speed, 1, 15, 0.05f, 0.1f);
}

void GenerateGeometry(std::span<const Vector3> points, engine::Geometry& mesh, Vector3 normalDirection, float width) {
    if (points.size() < 2) return;
    mesh.Clear();
    for (uint32_t i = 0; i < points.size(); ++i) {
        const bool isLast = i + 1 == points.size();
        // The last point has no successor and takes the direction of the stretch before it.
        const Vector3 direction = isLast ? points[i] - points[i - 1] : points[i + 1] - points[i];
        const Vector3 side = engine::Normalized(engine::Cross(direction, normalDirection)) * width / 2.0f;
        const float along = static_cast<float>(i) / static_cast<float>(points.size());
        mesh.positions.insert(mesh.positions.end(), {points[i] + side, points[i] - side});
        mesh.uvs.insert(mesh.uvs.end(), {{along, 0}, {along, 1}});
        // Point i owns vertices 2i and 2i + 1, so the first stretch gives the triangles 0, 1, 3
        // and 0, 3, 2. The last point starts no stretch, and indices for it would refer to
        // vertices that do not exist.
        if (!isLast)
            mesh.indices.insert(mesh.indices.end(), {2 * i, 2 * i + 1, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 2});
    }
    mesh.ComputeNormals();
    mesh.MarkChanged();
}

}  // namespace SplineUtils
