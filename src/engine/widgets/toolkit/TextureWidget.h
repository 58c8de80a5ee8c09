#pragma once

#include "engine/widgets/core/TextureFace.h"
#include "engine/widgets/toolkit/Widget.h"

namespace engine {

class Material;

/// A widget that shows a texture, or else the main texture of a material.
class TextureWidget : public Widget, public TextureFace {
public:
    static void Reflect(Type<TextureWidget>& type);

    TextureWidget() : TextureFace(static_cast<Element&>(*this)) {}

    Ref<Texture> MainTexture() const override;
    const Ref<Material>& GetMaterial() const { return _material; }
    /// Replaces the texture too.
    void SetMaterial(Ref<Material> material);

private:
    Ref<Material> _material;
};

}  // namespace engine
