#pragma once

#include "engine/assets/Material.h"
#include "engine/render/gl/GlPainter.h"

namespace engine {

/// The static scenery's depth as the sun sees it. It is drawn again only when the scenery or the sun changes.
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
    };

    void Allocate(int pixels);
    void Draw(GlPainter& painter);

    GlFramebuffer _framebuffer;
    GlTextureName _depth;
    Inputs _drawn;
    GlPass::SunShadow _shadow;
};

}  // namespace engine
