#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasText;
class Label;
class TextureWidget;
class Tween;
}  // namespace engine

namespace Menu {
class WindowManager;
}

namespace GameScreen {

/// The pause screen: the briefing again, with resume, retry, menu and an options panel.
class Paused : public engine::Component {
public:
    static void Reflect(engine::Type<Paused>& type);

    engine::Event<> Resume;
    engine::Event<> Menu;
    engine::Event<> Retry;

    void SetInfo(const std::string& briefShort, const std::string& briefing);
    void OnResume() { Resume(); }
    void OnMenu() { Menu(); }
    void OnRetry();
    void OnShowOptions();
    void OnBack();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    /// Shows the options button while the panel is hidden, and the back button while it shows.
    void UpdateOptions();

    engine::Ref<engine::Label> _briefShort;
    engine::Ref<engine::CanvasText> _briefShortTX;
    engine::Ref<engine::Label> _briefing;
    engine::Ref<engine::CanvasText> _briefingTX;
    engine::Ref<engine::Button> _retryButton;
    engine::Ref<engine::SceneObject> _retryButtonObj;
    engine::Ref<engine::Button> _retryButtonNoEnergy;
    engine::Ref<engine::SceneObject> _retryButtonNoEnergyObj;
    engine::Ref<engine::SceneObject> _optionsButton;
    engine::Ref<engine::SceneObject> _backButton;
    engine::Ref<engine::SceneObject> _options;
    engine::Ref<engine::SceneObject> _topBar;
    engine::Ref<::Menu::WindowManager> _popupsWindowManager;
    std::vector<engine::Ref<engine::Tween>> _extraTweeners;
    engine::Ref<engine::TextureWidget> _regionPreviewPortrait;
};

}  // namespace GameScreen
