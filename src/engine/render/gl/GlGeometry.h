#pragma once

#include "engine/assets/Geometry.h"
#include "engine/render/gl/GlFacing.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

struct DrawStatistics {
    int draws = 0;
    int triangles = 0;
};

/// Geometry on the device, at the attribute locations that Common.glsl declares.
class GlGeometry {
public:
    /// Sets what a shader reads from an attribute that the geometry lacks.
    static void SetAttributeDefaults();

    /// With `sortByFacing`, the order of the triangles within a section may change, which only blending would show.
    void Upload(const Geometry& geometry, bool sortByFacing);
    /// Whether a viewer would spare some of the section's triangles.
    bool Splits(Geometry::Section section) const { return _facing.Splits(section); }
    /// With a viewer, leaves out the parts of the section that it sees only from their culled side, or not at all.
    DrawStatistics Draw(Geometry::Section section, int lightVariant, const GlViewer* viewer = nullptr);

private:
    void SelectLight(int variant);

    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    size_t _vertexCount = 0;
    size_t _indexCount = 0;
    /// Where each variant's light starts in the buffer; 0 for none.
    std::array<size_t, Geometry::LightVariants> _lightOffsets{};
    int _lightVariant = -1;
    GlFacingRuns _facing;
    std::vector<Geometry::Section> _stretches;
};

}  // namespace engine
