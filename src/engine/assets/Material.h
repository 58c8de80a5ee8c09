/*
 * Holds a shader, an optional queue and a set of named values, and answers for what is missing.
 * The shader and queue getters put in a fallback each time they are asked, so the fields record
 * only what was set. Floats and colours are read through GetVector, and the main texture's setters
 * go through the general ones with MainTextureName.
 */
#pragma once

#include <optional>

#include "engine/assets/Shader.h"

namespace engine {

/// A shader and its values. A value that is not set reads as the shader's default; values outlast a change of shader.
class Material : public Asset {
public:
    static void Reflect(Type<Material>& type);

    static Ref<Material> Create(Ref<Shader> shader);
    /// One shared material with the shader at that path.
    static Material& BuiltIn(const std::string& shaderPath);
    // Has no shader of its own and bears the path as its name.
    static Ref<Material> StandIn(const std::string& path);
    static ShaderName MainTextureName();

    bool IsReloadable() const override { return true; }

    /// The magenta stand-in when it has none.
    Ref<Shader> GetShader() const { return _shader ? _shader : Shader::Magenta(); }
    // Null is allowed, and makes GetShader give the magenta one.
    void SetShader(Ref<Shader> shader) { _shader = shader; }
    /// The shader's, unless it was set.
    int Queue() const { return _queue.value_or(GetShader()->Source().queue); }
    // Passing nullopt goes back to the shader's queue, which then follows a change of shader.
    void SetQueue(std::optional<int> queue) { _queue = queue; }

    // Asks whether the shader declares the name, not whether a value was set.
    bool HasProperty(ShaderName name) const { return GetShader()->FindProperty(name) != nullptr; }
    const ShaderValues& Values() const { return _values; }
    ShaderValues& Values() { return _values; }

    float GetFloat(ShaderName name) const { return GetVector(name).x; }
    Vector4 GetVector(ShaderName name) const;
    Color GetColor(ShaderName name = "_Color") const;
    void SetFloat(ShaderName name, float value) { _values.SetFloat(name, value); }
    void SetVector(ShaderName name, Vector4 value) { _values.SetVector(name, value); }
    void SetColor(ShaderName name, Color value) { _values.SetColor(name, value); }
    void SetColor(Color value) { SetColor("_Color", value); }

    // Null when no texture was set under that name.
    Ref<Texture> GetTexture(ShaderName name = MainTextureName()) const;
    Vector2 GetTextureScale(ShaderName name = MainTextureName()) const;
    Vector2 GetTextureOffset(ShaderName name = MainTextureName()) const;
    void SetTexture(ShaderName name, Ref<Texture> texture) { _values.SetTexture(name, texture); }
    // Reads the offset back first, because both lie in one vector and SetVector replaces all four
    // numbers.
    void SetTextureScale(ShaderName name, Vector2 scale) { SetVector(name, {scale, GetTextureOffset(name)}); }
    void SetTextureOffset(ShaderName name, Vector2 offset) { SetVector(name, {GetTextureScale(name), offset}); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(MainTextureName(), texture); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(MainTextureName(), scale); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(MainTextureName(), offset); }

private:
    // May be null, so read it through GetShader.
    Ref<Shader> _shader;
    std::optional<int> _queue;
    ShaderValues _values;
};

}  // namespace engine
