/*
 * Lends one effect at a time pictures from a pool that is reused from effect to effect, and draws
 * by covering the target with a quad.
 */
#pragma once

#include <deque>

#include "engine/render/effects/EffectCanvas.h"
#include "engine/render/gl/GlPainter.h"

namespace engine {

class GlEffectCanvas final : public EffectCanvas {
public:
    explicit GlEffectCanvas(GlPainter& painter);

    /// Starts on one effect; the pictures of the last are free again.
    void Open(const GlRegion& output, bool multisampled);

    Picture Grab(int shrink) override;
    Picture Scratch(int shrink) override;
    void Draw(Picture from, Picture to, const Material& material) override;

private:
    struct Slot {
        int shrink = 1;
        bool taken = false;
        GlTarget target;
    };

    // Output is -1 and has no slot: the cast makes it a huge index, and at throws.
    GlTarget& TargetOf(Picture picture) { return _slots.at(static_cast<size_t>(picture)).target; }
    GlRegion ReadableOutput();

    GlPainter& _painter;
    Geometry _cover;
    GlRegion _output;
    bool _multisampled = false;
    // The single-sampled copy of a multisampled output, kept at the same origin: 800 by 600 at
    // (100, 0) needs 900 by 600.
    GlTarget _resolved;
    std::deque<Slot> _slots;
};

}  // namespace engine
