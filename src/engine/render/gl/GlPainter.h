#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlFrameFence.h"
#include "engine/render/gl/GlGeometry.h"
#include "engine/render/gl/GlPrograms.h"
#include "engine/render/gl/GlTexture.h"

namespace engine {

/// What all draws of one pass share.
struct GlPass {
    struct SunShadow {
        GLuint texture = 0;
        Matrix4 worldToTexture{1};
        float texelSize = 0;
    };

    Matrix4 viewProjection{1};
    Vector3 cameraPosition;
    /// Seen from the camera's position, rather than along one direction.
    bool perspective = false;
    /// None for passes that are neither lit nor fogged.
    const Lighting* lighting = nullptr;
    std::optional<SunShadow> sunShadow;
    Light::Beams beams;
    /// For image effects: the main texture and the size of its pixels.
    GLuint picture = 0;
    Vector2 texel;
};

/// Opaque draws that the content puts in a queue after the first, such as the ground or what lies beyond a city, are
/// few triangles over much of the screen. A software rasteriser shades each part of a frame only once it is handed
/// over, and the last part only after every corner is shaded; so these go ahead of as many of the first queue's
/// farthest draws as hold `trianglesAfter` triangles, or of fewer should those cover more than `mostCovered` of the
/// screen between them. They stay where they are if less than half of that would follow them, or less than all of it
/// would lie before them. The last opaque queue, the sky's, still follows everything that hides it.
std::vector<const DrawItem*> InHandOverOrder(std::vector<const DrawItem*> sorted, const Matrix4& viewProjection,
                                             int trianglesAfter, float mostCovered);

/// Turns draw items into OpenGL calls on whatever region is in use.
class GlPainter {
public:
    explicit GlPainter(bool hardware);

    /// The order in which to paint the sorted draws of a camera.
    std::vector<const DrawItem*> PaintingOrder(std::vector<const DrawItem*> sorted) const;

    void Begin(GlPass pass);
    void Paint(const DrawItem& item);
    /// In each form that its shaders take, resting or not, as its material's values may later ask for.
    void PaintEveryForm(const DrawItem& item);
    /// Paints the items in order, each as `paint` does. What the device is to be given of their geometry that it
    /// lacks is made first, for a share of them at a time, on several threads.
    void PaintAll(std::span<const DrawItem* const> items, void (GlPainter::*paint)(const DrawItem&));
    /// With no colour, only the depth.
    void Clear(std::optional<Color> color);

    GlTextures& Textures() { return _textures; }
    /// After a frame. The first after a single load lets go of the copies that it did not draw, and uploads the
    /// textures of every renderer in the scene, inactive ones too, so that none is first uploaded in the middle of
    /// play.
    void Sweep();
    /// Uploads a picture now, as drawing it would.
    void Prepare(const Texture& picture);
    /// Decodes together the pictures that painting these items in this pass would decode one by one.
    void DecodePicturesOf(std::span<const DrawItem* const> items);

    DrawStatistics statistics;

private:
    void PrepareTextures();
    void PaintPass(const DrawItem& item, const Shader& shader);
    unsigned FeaturesOf(const DrawItem& item, const ShaderSource& source) const;
    const Texture* LightMapOf(const DrawItem& item) const;
    const Texture* TextureOf(const DrawItem& item, ShaderName name) const;
    void SetPassUniforms(const GlProgram::Uniforms& at) const;
    void SetItemUniforms(const GlProgram::Uniforms& at, const DrawItem& item);
    void SetProperties(const GlProgram& program, const ShaderSource& source, const DrawItem& item);
    void Apply(const DrawState& state);
    std::optional<GlViewer> ViewerOf(const DrawItem& item, const GlGeometry& copy, DrawState::Cull cull) const;
    void HandOver(int triangles);
    /// Packs together the geometry that painting the first of these items would upload, as many as make up a share;
    /// answers how many items that covered.
    size_t PackAhead(std::span<const DrawItem* const> items);

    struct PackedAhead {
        uint32_t revision = 0;
        bool sortByFacing = false;
        GlGeometry::Packed packed;
    };

    GlPrograms _programs;
    GlTextures _textures;
    GlCache<GlGeometry> _geometry;
    std::unordered_map<const Geometry*, PackedAhead> _packedAhead;
    int _sceneLoads = 0;
    GlPass _pass;
    unsigned _passSerial = 0;
    std::optional<DrawState> _state;
    /// Triangles drawn since the device was last handed what was drawn; none on a graphics card.
    std::optional<int> _unsent;
    GlFrameFence _partsAhead;
};

}  // namespace engine
