#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Turns see-through while the kill camera's bullet flies at its carrier, and solid again afterwards.
class Umbrella : public engine::Component {
public:
    void SetStartTransparent();

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Material> mat;
    float t = 0;
};
