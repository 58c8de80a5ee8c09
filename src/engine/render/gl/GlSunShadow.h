#pragma once

#include "engine/assets/Material.h"
#include "engine/render/gl/GlPainter.h"

namespace engine {

/// The static scenery's depth as the sun sees it. It is drawn again only when the scenery or the sun changes, and
/// only the new parts of scenery that has only grown.
class GlSunShadow {
public:
    /// None when the lighting has no shadow area. May change the region in use.
    std::optional<GlPass::SunShadow> Update(const Lighting& lighting, GlPainter& painter);

private:
    struct Inputs {
        Vector3 sunDirection;
        Vector3 center;
        Vector3 size;
        int pixels = 0;
        uint32_t scenery = 0;

        bool operator==(const Inputs&) const = default;
        /// Whether the sun sees the same area at the same size.
        bool SeesAs(const Inputs& other) const {
            return sunDirection == other.sunDirection && center == other.center && size == other.size &&
                   pixels == other.pixels;
        }
    };

    void Allocate(int pixels);
    void Draw(GlPainter& painter, bool whole, uint32_t addedAfter);

    GlFramebuffer _framebuffer;
    GlTextureName _depth;
    Inputs _drawn;
    Matrix4 _worldToClip{1};
    GlPass::SunShadow _shadow;
};

}  // namespace engine
