#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Gives materials textures that are loaded by path only when the scene runs.
class SoftLinkTexture : public engine::Component {
public:
    struct Link {
        static void Reflect(engine::Type<Link>& type);

        /// A missing texture clears the property.
        void Apply() const;

        engine::Ref<engine::Material> _material;
        std::string _shaderParam;
        std::string _textureName;
    };

    static void Reflect(engine::Type<SoftLinkTexture>& type);

protected:
    void OnFirstFrame() override;

private:
    std::vector<Link> _softLinks;
};
