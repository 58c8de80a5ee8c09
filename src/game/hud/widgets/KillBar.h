#pragma once

#include "engine/scene/Component.h"
#include "game/level/events/EventManager.h"

#include <vector>

namespace engine {
class CanvasImage;
class CanvasText;
class Label;
class Sprite;
}  // namespace engine

class SkullCoin;
namespace Menu {
class TournamentRewardView;
}  // namespace Menu

namespace GameScreen {

/// A bar of kills made out of kills required. Each kill sends a skull coin flying, and counts when it lands.
class KillBar : public engine::Component {
public:
    static void Reflect(engine::Type<KillBar>& type);

    void Setup(int maxShots);
    /// With no delay, coins that are sent together leave one after another.
    void UpdateProgress(int currentShots, int maxShots, float delay);

protected:
    void OnFirstFrame() override;

private:
    void HandleEvent(const EventManager::Event& event);
    void OnCoinDestroyed(engine::Vector3 position);
    engine::Routine SendCoin(int currentShots, int maxShots, float delay);
    float Fill() const;
    void Show(float fill, int currentShots, int maxShots);

    engine::Ref<engine::Label> _labelCaption;
    engine::Ref<engine::CanvasText> _labelCaptionText;
    engine::Ref<engine::Sprite> _progressBar;
    engine::Ref<engine::CanvasImage> _progressBarImage;
    engine::Ref<engine::SceneObject> _coinOrigin;
    engine::Ref<engine::SceneObject> _coinTarget;
    engine::Ref<SkullCoin> _coinTemplate;
    engine::Ref<engine::SceneObject> _flashOrigin;
    engine::Ref<engine::SceneObject> _flashTarget;
    float _coinsDelay = 0.25f;
    /// Authored with the bar; the bar itself shows no reward.
    engine::Ref<Menu::TournamentRewardView> _rewardView;

    std::vector<engine::Ref<engine::SceneObject>> _instantiatedCoins;
    bool _canCreateCoin = true;
    int coinCount = 0;
};

}  // namespace GameScreen
