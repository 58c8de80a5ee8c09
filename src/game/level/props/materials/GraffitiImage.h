#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Paints a picture in over time, by growing its material's "_Width" from 0 to 1.
class GraffitiImage : public engine::Component {
public:
    static void Reflect(engine::Type<GraffitiImage>& type);

    void StartPainting(bool state) { _paint = state; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Material> _material;
    float _time = 0;
    float _timer = 0;
    bool _paint = false;
};
