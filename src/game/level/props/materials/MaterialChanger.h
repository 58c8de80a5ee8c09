/*
 * Describes overrides as lists of named values, and keeps the replaced values in the same form.
 * The authored lists are gathered into a Look; giving that to the material yields a second Look,
 * and giving that one back undoes the change.
 */
#pragma once

#include <optional>

#include "engine/assets/Material.h"
#include "engine/scene/Component.h"

/// Overrides the shader and values of a shared material from its first frame until it is destroyed.
class MaterialChanger : public engine::Component {
public:
    // This and the next three are built and unpacked by position in GiveTo, so the order of their
    // fields matters.
    struct ColorParameter {
        static void Reflect(engine::Type<ColorParameter>& type);

        std::string param;
        engine::Color color;
    };
    struct FloatParameter {
        static void Reflect(engine::Type<FloatParameter>& type);

        std::string param;
        float value = 0;
    };
    struct VectorParameter {
        static void Reflect(engine::Type<VectorParameter>& type);

        std::string param;
        engine::Vector4 value{0};
    };
    struct TextureParameter {
        static void Reflect(engine::Type<TextureParameter>& type);

        std::string param;
        engine::Ref<engine::Texture> texture;
        engine::Vector2 offset;
        engine::Vector2 tiling{1};
    };
    /// Names a material of the renderer on a scene object.
    struct FindGroup {
        static void Reflect(engine::Type<FindGroup>& type);

        // With either name empty no search is made, and Apply does nothing unless a target was set
        // directly.
        bool IsValid() const { return !GameObjectName.empty() && !MaterialName.empty(); }

        std::string GameObjectName;
        std::string MaterialName;
    };

    static void Reflect(engine::Type<MaterialChanger>& type);

    void Apply();
    void Reset();

protected:
    void OnFirstFrame() override { Apply(); }
    void OnDestroy() override;
    void OnApplicationQuit() override { OnDestroy(); }

private:
    /// Everything that can be overridden.
    struct Look {
        /// Gives the material this look, and answers what that replaced.
        Look GiveTo(engine::Material& material) const;

        // Apply fills these by position, so their order must match the list it passes.
        engine::Ref<engine::Shader> shader;
        std::vector<ColorParameter> colors;
        std::vector<FloatParameter> floats;
        std::vector<VectorParameter> vectors;
        std::vector<TextureParameter> textures;
    };

    void FindTarget();

    // If authored, it takes precedence over _findMaterial.
    engine::Ref<engine::Material> _targetMaterial;
    FindGroup _findMaterial;
    // When false, the overrides stay on the material after this component has gone.
    bool _resetOnDestroy = true;
    engine::Ref<engine::Shader> _shader;
    std::vector<ColorParameter> _colorParameters;
    std::vector<FloatParameter> _floatParameters;
    std::vector<VectorParameter> _vectorParameters;
    std::vector<TextureParameter> _textureParameters;
    // Empty until Apply has reached a material; until then Reset does nothing.
    std::optional<Look> _original;
};
