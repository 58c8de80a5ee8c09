/*
 * Finds an effect's shader and makes its material on first use, then hands out that same material.
 */
#include "engine/render/effects/ImageEffect.h"

#include "engine/assets/AssetLease.h"
#include "engine/scene/Reflect.h"

namespace engine {

void ImageEffect::Reflect(Type<ImageEffect>& type) {
    type.Field("shader", &ImageEffect::_shader);
}

Ref<Material> ImageEffect::EffectMaterial(std::string_view defaultShader) {
    // The default fills the authored field, so a later call with another path changes nothing.
    if (!_shader && !defaultShader.empty()) _shader = Shader::Find(std::string(defaultShader));
    if (_shader && !_material) {
        _material = Material::Create(_shader);
        DestroyWith(*_material, *this);
    }
    return _material;
}

}  // namespace engine
