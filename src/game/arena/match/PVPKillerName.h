#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class TextureWidget;
}  // namespace engine
class PVPKiller;

/// The name and flag that float over an opponent that the player hits.
class PVPKillerName : public engine::Component {
public:
    static constexpr float kShowSeconds = 3.0f;

    static void Reflect(engine::Type<PVPKillerName>& type);

    void Show(PVPKiller* pk);
    void Hide() { Object().SetActive(false); }

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::TextureWidget> _country;
    engine::Ref<engine::Label> _name;
    engine::Ref<PVPKiller> _pvpKiller;
    float dt = 0;
};
