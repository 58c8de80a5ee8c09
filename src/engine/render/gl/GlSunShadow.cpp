/*
 * Draws the static shadow casters into a depth texture as the sun sees them, and gives that
 * texture with the matrix for looking it up. Update compares the inputs with those last drawn,
 * then returns the stored result, draws additions over the kept depth or starts afresh. Draw reads
 * _drawn, so the new inputs are stored there first.
 */
#include "engine/render/gl/GlSunShadow.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/QualitySettings.h"
#include "engine/render/StaticScenery.h"

namespace engine {

std::optional<GlPass::SunShadow> GlSunShadow::Update(const Lighting& lighting, GlPainter& painter) {
    if (!lighting.shadowArea) return std::nullopt;
    const Inputs inputs{lighting.sunDirection, lighting.shadowArea->center, lighting.shadowArea->Size(),
                        QualitySettings::Current().sunShadowSize, StaticScenery::Instance().Changes()};
    // A new size also makes SeesAs fail below, so fresh storage is always drawn whole.
    if (inputs.pixels != _drawn.pixels) Allocate(inputs.pixels);
    const Inputs drawn = std::exchange(_drawn, inputs);
    if (drawn == inputs) return _shadow;
    // Depth keeps the nearest of whatever is drawn, in any order: what was only added may be drawn over the rest.
    const bool grown = drawn.SeesAs(inputs) && StaticScenery::Instance().OnlyAddedSince(drawn.scenery);
    Draw(painter, !grown, grown ? drawn.scenery : 0);
    return _shadow;
}

void GlSunShadow::Allocate(int pixels) {
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, pixels, pixels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    SetGlSampling(GL_CLAMP_TO_EDGE, GL_LINEAR);
    // Without comparison, OpenGL ES could not sample a depth texture with linear filtering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

void GlSunShadow::Draw(GlPainter& painter, bool whole, uint32_t addedAfter) {
    if (whole) {
        const Matrix4 worldToSun = glm::mat4_cast(Inverse(LookRotation(-_drawn.sunDirection)));
        const Bounds seen = Bounds{_drawn.center, _drawn.size * 0.5f}.Transformed(worldToSun);
        // Centres the box, then divides by its half size: with centre 10 and half size 50, x = 60
        // becomes 1 and x = -40 becomes -1.
        _worldToClip = glm::translate(glm::scale(Matrix4(1), 1.0f / seen.extents), -seen.center) * worldToSun;
        const Matrix4 clipToTexture = glm::scale(glm::translate(Matrix4(1), Vector3(0.5f)), Vector3(0.5f));
        _shadow = {_depth, clipToTexture * _worldToClip, 2 * std::max(seen.extents.x, seen.extents.y) / _drawn.pixels};
    }

    GlRegion{_framebuffer, {}, glm::ivec2(_drawn.pixels)}.Use();
    painter.Begin({.viewProjection = _worldToClip});
    // Comes before the scissor narrows, which would keep the clear off the rim.
    if (whole) painter.Clear(std::nullopt);
    // The rim stays empty, so that whatever lies beyond the area is sunlit.
    glScissor(1, 1, _drawn.pixels - 2, _drawn.pixels - 2);
    const DrawStatistics uncounted = painter.statistics;
    std::vector<DrawItem> casters = StaticScenery::Instance().ShadowCasters(addedAfter);
    std::vector<const DrawItem*> order;
    for (DrawItem& item : casters) {
        item.material = &Material::BuiltIn("Shaders/SunShadow");
        // Points into casters, which must not grow from here on.
        order.push_back(&item);
    }
    painter.PaintAll(order, &GlPainter::Paint);
    painter.statistics = uncounted;
}

}  // namespace engine
