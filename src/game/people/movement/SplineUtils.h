#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
struct Geometry;
}

namespace SplineUtils {

/// What a step of 0 or less is taken as.
inline constexpr float DefaultStep = 0.01f;

/// Points along the Catmull-Rom curve through the control points, up to but without the last of them. They are `step`
/// apart in the curve's parameter or, when `uniform`, about that far apart in space.
std::vector<engine::Vector3> SampleCurve(std::span<const engine::Vector3> controlPoints, float step, bool uniform);
/// The same with the last control point. Two control points come back as they are; fewer give none.
std::vector<engine::Vector3> GenerateSplinePoints(std::span<const engine::Vector3> controlPoints, float step,
                                                  bool uniform);
/// The step for something that travels the curve at that speed.
float StepForSpeed(float speed);

/// Makes `mesh` a ribbon along the points, lying across `normalDirection`. Fewer than two points change nothing.
void GenerateGeometry(std::span<const engine::Vector3> points, engine::Geometry& mesh, engine::Vector3 normalDirection,
                      float width);

}  // namespace SplineUtils
