#pragma once

#include "engine/scene/Component.h"
#include "game/delivery/audio/AudioClipInfo.h"

#include <string>

namespace engine {
class Button;
class Label;
class TextureWidget;
}  // namespace engine

namespace Menu {
class BuyPanel;
}

namespace GameScreen {

class ScreenManager;

/// The screen of a failed mission. Its upgrade and skip buttons are never shown.
class LostMission : public engine::Component {
public:
    static void Reflect(engine::Type<LostMission>& type);

    engine::Event<> Menu;
    engine::Event<> Retry;
    engine::Event<> Upgrade;
    engine::Event<> Skip;

    /// An empty tip leaves the authored one.
    void SetInfo(const std::string& message, const std::string& tip);
    /// Hides it, whatever is asked.
    void SetShowUpgradeButton(bool shown);
    void SetShowBlood(bool) {}
    void ShowSkipButton() {}
    /// That of the skip button, if there is one.
    engine::Ref<::Menu::BuyPanel> GetBuyPanel() const;

    void OnMenu() { Menu(); }
    void OnRetry() { Retry(); }
    void OnUpgrade() { Upgrade(); }
    void OnSkip() { Skip(); }
    void OnClickToVIP();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void UpdateRetryButtons();
    void ShowForcedInterstitial();

    engine::Ref<engine::Label> _message;
    engine::Ref<engine::Label> _tip;
    Framework::AudioClipInfo _loseSound;
    engine::Ref<engine::Button> _retryButton;
    engine::Ref<engine::Button> _retryButtonNoEnergy;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::Button> _skipButton;
    engine::Ref<engine::SceneObject> _vipButton;
    engine::Ref<engine::SceneObject> _topBar;
    engine::Ref<engine::SceneObject> _optionBtn;
    engine::Ref<ScreenManager> _screenManager;
    engine::Ref<engine::TextureWidget> _regionPreviewPortrait;
};

}  // namespace GameScreen
