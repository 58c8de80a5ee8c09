#pragma once

#include "engine/scene/Component.h"
#include "game/sdk/channels/ads/AdRecords.h"

namespace engine {
class Texture;
class TextureWidget;
}  // namespace engine

/// A menu widget that shows the icon of the publisher's promotion for its ad site, once there is one.
class GamePromotionADController : public engine::Component {
public:
    static void Reflect(engine::Type<GamePromotionADController>& type);

    void OnClickToAD();

protected:
    void OnEnable() override;

private:
    void OnPromotion(const GameShowData* data, engine::Ref<engine::Texture> icon);

    int adSite = 0;
    engine::Ref<engine::SceneObject> btnAD;
    engine::Ref<engine::TextureWidget> adImg;
    GameShowData adData;
};
