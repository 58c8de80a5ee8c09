/*
 * Writes a set of overrides to a material and can put back what they replaced. Apply finds the
 * target if none is set, and stores what GiveTo returns; Reset passes that to GiveTo again. The
 * material itself is changed, so whatever else uses it shows the overrides too.
 */
#include "game/level/props/materials/MaterialChanger.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(MaterialChanger);

void MaterialChanger::ColorParameter::Reflect(engine::Type<ColorParameter>& type) {
    type.Field("param", &ColorParameter::param).Field("color", &ColorParameter::color);
}

void MaterialChanger::FloatParameter::Reflect(engine::Type<FloatParameter>& type) {
    type.Field("param", &FloatParameter::param).Field("value", &FloatParameter::value);
}

void MaterialChanger::VectorParameter::Reflect(engine::Type<VectorParameter>& type) {
    type.Field("param", &VectorParameter::param).Field("value", &VectorParameter::value);
}

void MaterialChanger::TextureParameter::Reflect(engine::Type<TextureParameter>& type) {
    type.Field("param", &TextureParameter::param).Field("texture", &TextureParameter::texture);
    type.Field("offset", &TextureParameter::offset).Field("tiling", &TextureParameter::tiling);
}

void MaterialChanger::FindGroup::Reflect(engine::Type<FindGroup>& type) {
    type.Field("GameObjectName", &FindGroup::GameObjectName).Field("MaterialName", &FindGroup::MaterialName);
}

void MaterialChanger::Reflect(engine::Type<MaterialChanger>& type) {
    using Self = MaterialChanger;
    type.Field("_targetMaterial", &Self::_targetMaterial).Field("_findMaterial", &Self::_findMaterial);
    type.Field("_resetOnDestroy", &Self::_resetOnDestroy).Field("_shader", &Self::_shader);
    type.Field("_colorParameters", &Self::_colorParameters).Field("_floatParameters", &Self::_floatParameters);
    type.Field("_vectorParameters", &Self::_vectorParameters).Field("_textureParameters", &Self::_textureParameters);
    type.Method("Apply", &Self::Apply).Method("Reset", &Self::Reset);
}

MaterialChanger::Look MaterialChanger::Look::GiveTo(engine::Material& material) const {
    Look before;
    // The shader is switched before any value is read, so the recorded values are those seen with
    // the new shader in place. Without a shader here none is recorded, and putting the old look
    // back leaves the shader alone as well.
    if (shader) {
        before.shader = material.GetShader();
        material.SetShader(shader);
    }
    // A name should appear once in its list: old values are put back in list order, so with a
    // repeated name the last one recorded would win.
    for (const auto& [name, color] : colors) {
        before.colors.push_back({name, material.GetColor(name)});
        material.SetColor(name, color);
    }
    for (const auto& [name, value] : floats) {
        before.floats.push_back({name, material.GetFloat(name)});
        material.SetFloat(name, value);
    }
    for (const auto& [name, value] : vectors) {
        before.vectors.push_back({name, material.GetVector(name)});
        material.SetVector(name, value);
    }
    // Texture, offset and tiling are replaced together, including those left at their defaults.
    for (const auto& [name, texture, offset, tiling] : textures) {
        before.textures.push_back(
            {name, material.GetTexture(name), material.GetTextureOffset(name), material.GetTextureScale(name)});
        material.SetTexture(name, texture);
        material.SetTextureOffset(name, offset);
        material.SetTextureScale(name, tiling);
    }
    return before;
}

void MaterialChanger::FindTarget() {
    const auto object = engine::SceneObject::Find(_findMaterial.GameObjectName);
    const auto renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) return;
    for (engine::Material* material : renderer->SharedMaterials()) {
        // There is no early exit, so the last material of that name wins.
        if (material && material->AssetName() == _findMaterial.MaterialName) _targetMaterial = material;
    }
}

void MaterialChanger::Apply() {
    // The search runs only while there is no target; one that fails leaves it empty, and the next
    // Apply tries again.
    if (!_targetMaterial && _findMaterial.IsValid()) FindTarget();
    if (!_targetMaterial) return;
    // Each call records what it finds as the look to return to, so Reset belongs between two
    // calls; otherwise the second would record the overrides themselves.
    _original = Look{_shader, _colorParameters, _floatParameters, _vectorParameters, _textureParameters}.GiveTo(
        *_targetMaterial);
}

void MaterialChanger::Reset() {
    // What GiveTo returns is dropped and _original stays, so a repeated Reset writes the same
    // values again.
    if (_targetMaterial && _original) _original->GiveTo(*_targetMaterial);
}

void MaterialChanger::OnDestroy() {
    if (_resetOnDestroy) Reset();
}
