#pragma once

#include "engine/scene/Component.h"
#include "game/arena/CountryManager.h"

namespace engine {
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine

/// One row of the arena-level ladder. The player's own level is shown larger, with the experience towards the next.
class PVPLevelInfoPin : public engine::Component {
public:
    static void Reflect(engine::Type<PVPLevelInfoPin>& type);

    void RefreshLevelInfo(const CountryManager::PVPLevelInfoConfig& levelInfo);
    /// The shown level, counted from 1.
    int PVPLevel() const { return _pvpLevel; }

private:
    int _pvpLevel = 0;
    engine::Ref<engine::SceneObject> bg;
    engine::Ref<engine::Label> _level;
    engine::Ref<engine::Label> _level1;
    engine::Ref<engine::Label> _levelName;
    engine::Ref<engine::Label> _levelName1;
    engine::Ref<engine::TextureWidget> _levelTexture;
    engine::Ref<engine::TextureWidget> _levelTexture1;
    engine::Ref<engine::SceneObject> _levelExpShow;
    engine::Ref<engine::Label> _levelExp;
    engine::Ref<engine::Sprite> _levelProgress;
    engine::Ref<engine::SceneObject> _levelInfo1;
    engine::Ref<engine::SceneObject> _levelInfo2;
};
