#pragma once

#include <functional>

#include "bake/image/Image.h"
#include "bake/mesh/Mesh.h"
#include "bake/sculpt/Atlas.h"

namespace bake {

/// Fills a texture chart by chart, by asking for the colour and the light at each texel's point of the surface.
class Painter {
public:
    using ColorAt = std::function<glm::vec3(glm::vec3 position, glm::vec3 normal)>;
    using LightAt = std::function<float(glm::vec3 position, glm::vec3 normal)>;

    explicit Painter(const Atlas& atlas);

    /// `triangles` are those of the chart, three corners each, with `uv` in texels. Light is asked for more sparsely.
    void PaintChart(size_t chart, std::span<const Vertex> triangles, const ColorAt& colorAt, const LightAt& lightAt);

    const Image& Picture() const { return _picture; }

private:
    const Atlas& _atlas;
    Image _picture;
};

}  // namespace bake
