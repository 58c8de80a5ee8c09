#pragma once

#include "engine/widgets/core/Face.h"

namespace engine {

struct AtlasSprite;

/// `Radial` goes clockwise from the top.
NAMED_ENUM(SpriteFill, None, Horizontal, Vertical, Radial);

/// A picture from an atlas: stretched, sliced if it has a border, and cut to a fill amount.
class SpriteFace : public Face {
public:
    using Face::Face;

    const std::string& SpriteName() const { return _sprite; }
    /// An empty name draws a plain rectangle; an unknown one nothing, with an error in the log.
    void SetSpriteName(const std::string& name) { Restyle(_sprite, name); }
    SpriteFill Fill() const { return _fill; }
    void SetFill(SpriteFill fill) { Restyle(_fill, fill); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Restyle(_fillAmount, amount > 0 ? Clamp01(amount) : 0.0f); }
    /// Gives the element the size that the sprite was drawn for.
    void TakeNaturalSize();

protected:
    template <class T>
    static void ReflectFace(Type<T>& type) {
        type.Field("sprite", &SpriteFace::_sprite).Field("keepAspect", &SpriteFace::_keepAspect);
        type.Field("fill", &SpriteFace::_fill).Field("fillAmount", &SpriteFace::_fillAmount);
        type.Field("fillInverted", &SpriteFace::_fillInverted);
        type.Field("flipX", &SpriteFace::_flipX).Field("flipY", &SpriteFace::_flipY);
        type.Field("borderScale", &SpriteFace::_borderScale).Field("shade", &SpriteFace::_shade);
    }

    void Build(UiMesh& mesh, float pixelsPerUnit) override;

private:
    void AddSlices(UiMesh& mesh, const Rect& rect, const AtlasSprite& sprite) const;
    void FlipAndShade(UiMesh& mesh, const Rect& rect) const;
    void CutToFill(UiMesh& mesh, const Rect& rect) const;

    std::string _sprite;
    SpriteFill _fill = SpriteFill::None;
    float _fillAmount = 1;
    bool _fillInverted = false;
    bool _flipX = false;
    bool _flipY = false;
    bool _keepAspect = false;
    float _borderScale = 1;
    Color _shade = Color::White();
};

}  // namespace engine
