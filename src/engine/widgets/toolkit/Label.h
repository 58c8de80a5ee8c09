#pragma once

#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/toolkit/Widget.h"

namespace engine {

/// A widget that shows a text with markup, and a shadow or an outline.
class Label : public Widget, public TextFace {
public:
    NESTED_ENUM(Effect, None, Shadow, Outline);

    static void Reflect(Type<Label>& type);

    Label() : TextFace(static_cast<Element&>(*this)) {}

    Effect GetEffect() const { return _effect; }
    void SetEffect(Effect effect) { Restyle(_effect, effect); }
    Color EffectColor() const { return _effectColor; }
    void SetEffectColor(Color color) { Restyle(_effectColor, color); }
    /// To the right and down.
    Vector2 EffectDistance() const { return _effectDistance; }

protected:
    void Build(UiMesh& mesh, float pixelsPerUnit) override;
    bool ReadsMarkup() const override { return _markup; }

private:
    Effect _effect = Effect::None;
    Color _effectColor = Color::Black();
    Vector2 _effectDistance{1, 1};
    bool _markup = true;
};

}  // namespace engine
