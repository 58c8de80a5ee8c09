/*
 * Makes materials and looks up their values. A lookup asks the material's own values first;
 * numbers then fall back on the default that the shader declares, while textures and their tiling
 * do not ask the shader.
 */
#include "engine/assets/Material.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(Material);

void Material::Reflect(Type<Material>& type) {
    type.Field("shader", &Material::_shader).Field("queue", &Material::_queue).Field("values", &Material::_values);
}

Ref<Material> Material::Create(Ref<Shader> shader) {
    const Ref<Material> material = CreateAsset<Material>();
    material->_shader = shader;
    // Goes through GetShader, so a null shader is allowed and gives the magenta one's name.
    material->SetAssetName(material->GetShader()->AssetName());
    return material;
}

// The map keeps each material alive, and callers with the same path share it: a value set through
// the reference shows for all of them. An entry still null, as after a Create that threw, is tried
// again.
Material& Material::BuiltIn(const std::string& shaderPath) {
    static std::map<std::string, Ref<Material>> byShader;
    Ref<Material>& material = byShader[shaderPath];
    if (!material) material = Create(Shader::Find(shaderPath));
    return *material;
}

Ref<Material> Material::StandIn(const std::string& path) {
    const Ref<Material> material = Create(nullptr);
    material->SetAssetName(path);
    return material;
}

ShaderName Material::MainTextureName() {
    static const ShaderName name = "_MainTex";
    return name;
}

Vector4 Material::GetVector(ShaderName name) const {
    if (const ShaderValue* value = _values.Find(name)) return value->numbers;
    const ShaderSource::Property* property = GetShader()->FindProperty(name);
    // Zeros when the shader does not declare the name either.
    return property ? property->fallback : Vector4();
}

Color Material::GetColor(ShaderName name) const {
    const Vector4 numbers = GetVector(name);
    return {numbers.r, numbers.g, numbers.b, numbers.a};
}

Ref<Texture> Material::GetTexture(ShaderName name) const {
    const ShaderValue* value = _values.Find(name);
    return value ? value->texture : nullptr;
}

// Scale and offset share the texture's four numbers: 2, 3, 0.5, 0 is a scale of (2, 3) and an
// offset of (0.5, 0).
Vector2 Material::GetTextureScale(ShaderName name) const {
    const ShaderValue* value = _values.Find(name);
    return Vector2(value ? value->numbers : ShaderValues::Untiled);
}

Vector2 Material::GetTextureOffset(ShaderName name) const {
    const ShaderValue* value = _values.Find(name);
    return value ? Vector2(value->numbers.z, value->numbers.w) : Vector2();
}

}  // namespace engine
