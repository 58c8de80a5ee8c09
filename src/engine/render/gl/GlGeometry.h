#pragma once

#include "engine/assets/Geometry.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// Geometry on the device, at the attribute locations that Common.glsl declares.
class GlGeometry {
public:
    /// Sets what a shader reads from an attribute that the geometry lacks.
    static void SetAttributeDefaults();

    void Upload(const Geometry& geometry);
    void Draw(Geometry::Section section, int lightVariant);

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
};

}  // namespace engine
