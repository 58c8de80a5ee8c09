#pragma once

#include <vector>

#include "bake/mesh/Mesh.h"

namespace bake {

/// A shape's mesh with its surface cut into rectangular charts, which have yet to be given places on a texture.
struct Patchwork {
    Mesh mesh;
    /// The same charts on fewer triangles; empty when the shape is too small to be seen from afar.
    Mesh farMesh;
    /// In metres.
    std::vector<glm::vec2> chartSizes;

    /// Until then a vertex's `uv` holds both its chart and where it lies on that chart, from 0 to 1.
    static glm::vec2 UvOn(size_t chart, glm::vec2 within) {
        return {2.0f * static_cast<float>(chart) + within.x, within.y};
    }
    static size_t ChartOf(glm::vec2 uv) { return static_cast<size_t>((uv.x + 0.5f) / 2.0f); }
    static glm::vec2 Within(glm::vec2 uv) { return uv - UvOn(ChartOf(uv), {0.0f, 0.0f}); }
};

}  // namespace bake
