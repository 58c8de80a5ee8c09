#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Swaps each material for a variant whose name contains its own, so that repeated objects differ. In a generated
/// mission the choice follows the seed.
class RandomMaterialChooser : public engine::Component {
public:
    static void Reflect(engine::Type<RandomMaterialChooser>& type);

protected:
    void OnWake() override;

private:
    engine::Ref<engine::Material> VariantOf(engine::Ref<engine::Material> material) const;

    std::vector<engine::Ref<engine::Material>> _materialList;
};
