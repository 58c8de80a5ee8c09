#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Scrolls a material's main texture, and puts it back when destroyed. Without a textured material it switches off.
class TarrowUVAnim : public engine::Component {
public:
    static void Reflect(engine::Type<TarrowUVAnim>& type);

    void SetMaterial(engine::Ref<engine::Material> animMaterialVal);
    /// One step of 1 back towards the range.
    static float GetOffset(float offsetVal, float min, float max);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool HasTexture() const;

    engine::Ref<engine::Material> animMaterial;
    engine::Vector2 offsetSpeed{1, 1};
    engine::Vector2 offsetMin{-1, -1};
    engine::Vector2 offsetMax{1, 1};
    engine::Vector2 defOffset;
    engine::Vector2 currOffset;
};
