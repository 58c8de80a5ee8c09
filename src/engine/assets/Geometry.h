#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/assets/Revision.h"
#include "engine/core/Math.h"

namespace engine {

/// Indexed triangles. Every attribute is either empty or as long as `positions`. Call `MarkChanged` after editing.
struct Geometry {
    static constexpr int LightVariants = 4;

    /// The run of indices that one material draws.
    struct Section {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear();
    /// Recomputes the bounds and has the device take the new data.
    void MarkChanged();
    void ComputeNormals();
    /// Two triangles over the last four vertices, which go round the quad clockwise as seen from its front.
    void CloseQuad();

    /// With no `sections`, all indices are one.
    size_t SectionCount() const { return sections.empty() ? 1 : sections.size(); }
    Section SectionAt(size_t index) const;
    const Bounds& GetBounds() const { return _bounds; }
    const Revision& GetRevision() const { return _revision; }

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<PackedColor> colors;
    std::vector<Vector2> uvs;
    std::vector<Vector2> lightMapUvs;
    std::array<std::vector<PackedColor>, LightVariants> light;
    std::vector<std::array<uint8_t, 4>> joints;
    std::vector<Vector4> weights;
    std::vector<uint32_t> indices;
    std::vector<Section> sections;

private:
    Bounds _bounds;
    Revision _revision;
};

/// A unit cube around the origin.
Geometry MakeCube();
/// A unit square around the origin, facing -z: a camera that looks the same way as the object sees its front.
Geometry MakeQuad();
/// Of diameter 1, facing -z as the square does.
Geometry MakeDisc();
/// Of diameter 1.
Geometry MakeSphere();

}  // namespace engine
