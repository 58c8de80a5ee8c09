#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class TextureWidget;
class Tween;
}  // namespace engine

namespace Wanted {
class WantedTargetData;
}

namespace Menu {

class WantedCard;

/// A target's photo on the board: revealed or not, struck out once eliminated, with the clock of its investigation.
class WantedPhoto : public engine::Component {
public:
    static void Reflect(engine::Type<WantedPhoto>& type);

    const engine::Ref<Wanted::WantedTargetData>& Data() const { return _targetData; }
    const engine::Ref<WantedCard>& Card() const { return _parentCard; }
    bool Ready() const { return _ready; }
    void SetReady(bool ready);
    /// Looking at a photo clears the news of its finished investigation.
    void SetSelected(bool selected);
    void UpdateUI();
    void PlayEliminationFeedback();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Activate(const engine::Ref<engine::SceneObject>& object, bool active) const;

    engine::Ref<Wanted::WantedTargetData> _targetData;
    engine::Ref<engine::TextureWidget> _photo;
    engine::Ref<engine::TextureWidget> _photoEliminated;
    engine::Ref<engine::SceneObject> _eliminatedGroup;
    engine::Ref<engine::Sprite> _border;
    engine::Color _borderSelectedColor = engine::Color::White();
    engine::Ref<engine::Sprite> _investigationClock;
    engine::Ref<engine::SceneObject> _bossLabel;
    engine::Ref<engine::SceneObject> _hasNewInfo;
    std::vector<engine::Ref<engine::Tween>> _eliminatedTweens;

    engine::Ref<WantedCard> _parentCard;
    bool _investigating = false;
    bool _ready = false;
};

}  // namespace Menu
