/*
 * Joins a widget to a texture face and settles which of two sources supplies the texture.
 */
#include "engine/widgets/toolkit/TextureWidget.h"

#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(TextureWidget);

void TextureWidget::Reflect(Type<TextureWidget>& type) {
    ReflectFace(type.Base<Widget>().Field("material", &TextureWidget::_material));
}

Ref<Texture> TextureWidget::MainTexture() const {
    const Ref<Texture> own = TextureFace::MainTexture();
    return own || !_material ? own : _material->GetTexture();
}

void TextureWidget::SetMaterial(Ref<Material> material) {
    _material = material;
    // MainTexture prefers the face's own texture, so that has to go before the material's can
    // show.
    SetMainTexture(nullptr);
}

}  // namespace engine
