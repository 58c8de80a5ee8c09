#pragma once

#include "engine/assets/Geometry.h"
#include "engine/render/gl/GlFacing.h"
#include "engine/render/gl/GlObject.h"

#include <array>
#include <optional>

namespace engine {

struct DrawStatistics {
    int draws = 0;
    int triangles = 0;
};

/// One attribute as the device reads it: a shader sees the same floats, from fewer bytes where that loses nothing
/// that shows.
struct GlDeviceAttribute {
    std::vector<char> bytes;
    GLint components = 0;
    GLenum type = GL_FLOAT;
    bool normalized = false;
};

/// Geometry on the device, at the attribute locations that Common.glsl declares.
class GlGeometry {
public:
    /// Attribute locations, the vertex light's among them.
    static constexpr size_t AttributeCount = 8;

    /// What the device is given of a geometry, made without the device.
    struct Packed {
        size_t vertexCount = 0;
        size_t indexCount = 0;
        /// None for an attribute that does not cover every vertex.
        std::array<std::optional<GlDeviceAttribute>, AttributeCount> attributes;
        std::vector<char> indexBytes;
        bool narrowIndices = false;
        GlFacingRuns facing;
    };

    /// Sets what a shader reads from an attribute that the geometry lacks.
    static void SetAttributeDefaults();

    /// With `sortByFacing`, the order of the triangles within a section may change, which only blending would show.
    /// Reads the geometry alone, so that several may be packed at once on other threads.
    static Packed Pack(const Geometry& geometry, bool sortByFacing);
    void Upload(const Geometry& geometry, bool sortByFacing) { Upload(Pack(geometry, sortByFacing)); }
    void Upload(Packed packed);
    /// Has the device hold the geometry's vertex light of that variant, or of the first when it lacks that one. Only
    /// a change of variant reads the geometry's data.
    void SelectLight(const Geometry& geometry, int variant);
    /// Whether a viewer would spare some of the section's triangles.
    bool Splits(Geometry::Section section) const { return _facing.Splits(section); }
    /// With a viewer, leaves out the parts of the section that it sees only from their culled side, or not at all.
    DrawStatistics Draw(Geometry::Section section, const GlViewer* viewer = nullptr);

private:
    static constexpr int NotYet = -1;
    static constexpr int NoLight = -2;

    GlVertexArray _layout;
    /// One buffer for each attribute that the geometry has; the vertex light's is `_light`.
    std::array<std::optional<GlBuffer>, AttributeCount> _attributes;
    GlBuffer _indices;
    /// Made for the first geometry that has vertex light.
    std::optional<GlBuffer> _light;
    size_t _vertexCount = 0;
    size_t _indexCount = 0;
    GLenum _indexType = GL_UNSIGNED_INT;
    size_t _indexSize = sizeof(uint32_t);
    /// The variant last asked for, and the one whose light the device holds: `NoLight` for a geometry without any.
    int _lightAskedFor = NotYet;
    int _lightVariant = NotYet;
    GlFacingRuns _facing;
    std::vector<Geometry::Section> _stretches;
};

}  // namespace engine
