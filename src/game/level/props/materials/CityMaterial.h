#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Marks the root of the city's model.
class City : public engine::Component {};

/// Swaps one material for another throughout the city, as soon as that is loaded, and then removes itself.
class CityMaterial : public engine::Component {
public:
    static void Reflect(engine::Type<CityMaterial>& type);

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Material> _original;
    engine::Ref<engine::Material> _newMaterial;
    engine::Ref<City> city;
};
