#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine

/// One arena level with its name, badge and the experience towards the next. Levels are kept from 0 and shown from 1.
class PVPLevelItem : public engine::Component {
public:
    static void Reflect(engine::Type<PVPLevelItem>& type);
    void RefreshLevelInfo(int lv, int exp);

private:
    engine::Ref<engine::Label> _level;
    engine::Ref<engine::Label> _levelName;
    engine::Ref<engine::TextureWidget> _levelTexture;
    engine::Ref<engine::Label> _levelExp;
    engine::Ref<engine::Sprite> _levelProgress;
};
