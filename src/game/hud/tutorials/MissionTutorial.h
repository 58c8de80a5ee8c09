#pragma once

#include "engine/scene/Component.h"
#include "game/level/events/EventManager.h"

#include <string>

class HUDMessages;

namespace GameScreen {
class HUD;
class ScreenManager;
}  // namespace GameScreen

/// What the in-mission tutorials share: they follow the mission's events and drive the HUD. None pauses the game.
class MissionTutorial : public engine::Component {
protected:
    void OnFirstFrame() override;

    /// From here on `_screenManager` and `_hud` are set.
    virtual void OnMissionStart() {}
    virtual void OnFired() {}
    virtual void OnKillCamEnded() {}

    HUDMessages& Hints() const;
    /// Keeps the win screen's buttons locked until the dialog has opened, which waits while the publisher's card
    /// covers the game.
    void ShowDialogOverWinScreen(const std::string& key, float delay);

    engine::Ref<GameScreen::ScreenManager> _screenManager;
    engine::Ref<GameScreen::HUD> _hud;

private:
    void HandleNotifEvent(const EventManager::Event& event);
    void ShowDialog(const std::string& key);
    engine::Routine ShowDialogWhenUncovered(std::string key);
};
