#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/ShaderSource.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// One compiled variant of a shader.
class GlProgram {
public:
    /// A variant is a set of these bits. From `FirstTextureBit` on, a bit says that the shader's next texture is set.
    enum Feature : unsigned {
        Skinned = 1,
        Fog = 2,
        LightMap = 4,
        VertexLight = 8,
        SunShadow = 16,
        FirstTextureBit = 32
    };

    enum TextureUnit : GLint { LightMapUnit, SunShadowUnit, FirstMaterialUnit };

    /// Where the engine's own uniforms are; -1, which OpenGL ignores, for one that the variant does not read.
    struct Uniforms {
        GLint model, viewProjection, cameraPosition, time, bones, texel;
        GLint sunDirection, sunColor, ambientSky, ambientGround, keyDirection, keyColor;
        GLint fogColor, fog, sunShadowMatrix, sunShadowTexel, lightMapScaleOffset;
    };

    /// Throws with the compiler's complaint.
    GlProgram(const ShaderSource& source, unsigned features, int maximumLod);
    ~GlProgram() {
        glDeleteProgram(_name);
        --Live;
    }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_name); }
    const Uniforms& Engine() const { return _uniforms; }
    /// For a texture, where its scale and offset go.
    GLint PropertyLocation(size_t index) const { return _propertyLocations[index]; }

    /// How many variants are alive.
    static inline int Live = 0;
    /// Which pass's uniforms it holds.
    unsigned passSerial = 0;

private:
    void Locate(const ShaderSource& source);

    GLuint _name = 0;
    Uniforms _uniforms{};
    std::vector<GLint> _propertyLocations;
};

}  // namespace engine
