/*
 * Samples a curve that passes through every given point, weighting the four points around each
 * segment.
 */
#include "game/level/movers/NodeChain.h"

std::vector<engine::Vector3> SampleNodeCurve(std::span<const engine::Vector3> points, int between) {
    if (points.size() < 2) return {};
    std::vector<engine::Vector3> samples{points.front()};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The end points stand in for the missing neighbours of the first and last segments.
        const engine::Vector3 &before = points[i == 0 ? 0 : i - 1], &from = points[i], &to = points[i + 1],
                              &after = points[std::min(i + 2, points.size() - 1)];
        // k starts at 1 because the segment's first point is already stored; at u = 1 the weights
        // leave just `to`.
        for (int k = 1; k <= between + 1; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(between + 1), u2 = u * u, u3 = u2 * u;
            samples.push_back(before * (-0.5f * u3 + u2 - 0.5f * u) + from * (1.5f * u3 - 2.5f * u2 + 1) +
                              to * (-1.5f * u3 + 2 * u2 + 0.5f * u) + after * (0.5f * u3 - 0.5f * u2));
        }
    }
    return samples;
}
