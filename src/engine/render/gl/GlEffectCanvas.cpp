#include "engine/render/gl/GlEffectCanvas.h"

#include <algorithm>

namespace engine {

GlEffectCanvas::GlEffectCanvas(GlPainter& painter) : _painter(painter) {
    _cover.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    _cover.CloseQuad();
}

void GlEffectCanvas::Open(const GlRegion& output, bool multisampled) {
    _output = output;
    _multisampled = multisampled;
    for (Slot& slot : _slots) slot.taken = false;
}

EffectCanvas::Picture GlEffectCanvas::Grab(int shrink) {
    const Picture picture = Scratch(shrink);
    if (shrink <= 1) {
        ReadableOutput().CopyTo(TargetOf(picture).Whole());
        return picture;
    }
    // A copy of the same size is only a copy, while a filtered one would run a program of the driver's own, which its
    // cache of compiled programs never keeps: the shrinking is drawn with one of ours, and reads as a blit would.
    const Picture whole = Scratch(1);
    ReadableOutput().CopyTo(TargetOf(whole).Whole());
    Draw(whole, picture, Material::BuiltIn("Shaders/Effects/Copy"));
    _slots.at(static_cast<size_t>(whole)).taken = false;
    return picture;
}

EffectCanvas::Picture GlEffectCanvas::Scratch(int shrink) {
    const auto fits = [shrink](const Slot& slot) { return !slot.taken && slot.shrink == shrink; };
    const size_t index = std::ranges::find_if(_slots, fits) - _slots.begin();
    Slot& slot = index < _slots.size() ? _slots[index] : _slots.emplace_back();
    slot.shrink = shrink;
    slot.taken = true;
    slot.target.Allocate(glm::max(_output.size / std::max(shrink, 1), 1), false);
    return static_cast<Picture>(index);
}

void GlEffectCanvas::Draw(Picture from, Picture to, const Material& material) {
    const GlTarget& source = TargetOf(from);
    (to == Output ? _output : TargetOf(to).Whole()).Use();
    _painter.Begin({.picture = source.TextureName(), .texel = 1.0f / Vector2(source.Whole().size)});
    _painter.Paint({.geometry = &_cover, .section = _cover.SectionAt(0), .material = &material});
}

GlRegion GlEffectCanvas::ReadableOutput() {
    if (!_multisampled) return _output;
    _resolved.Allocate(_output.origin + _output.size, false);
    GlRegion same{_resolved.Whole().framebuffer, _output.origin, _output.size};
    _output.CopyTo(same);
    return same;
}

}  // namespace engine
