#pragma once

#include "engine/scene/Component.h"
#include "game/level/events/EventManager.h"

#include <string>
#include <vector>

namespace GameScreen {
class HUD;
class ScreenManager;
}  // namespace GameScreen

namespace Player::Powerup {

class PowerupData;

/// Freezes the start of a mission to introduce powerups, and in a tutorial level has the player use one for free.
class PowerupTutorial : public engine::Component {
public:
    static void Reflect(engine::Type<PowerupTutorial>& type);

    const std::vector<engine::Ref<PowerupData>>& PowerupTutorialList() const { return _powerupTutorialList; }
    void SetPowerupTutorialList(std::vector<engine::Ref<PowerupData>> powerups) {
        _powerupTutorialList = std::move(powerups);
    }
    bool ShowIntroTutorial() const { return _showIntroTutorial; }
    void SetShowIntroTutorial(bool show) { _showIntroTutorial = show; }
    bool ForceUsePowerup() const { return _forceUsePowerup; }
    void SetForceUsePowerup(bool force) { _forceUsePowerup = force; }
    /// The powerup that this level teaches, if any.
    engine::Ref<PowerupData> GetPowerupData();

protected:
    void OnFirstFrame() override;

private:
    void HandleNotifEvent(const EventManager::Event& event);
    engine::Routine Teach();
    engine::Routine ShowDialogs();
    engine::Routine ForceUse(engine::Ref<GameScreen::HUD> hud);
    void MarkAllDone();

    std::string _powerupDataId;
    bool _showIntroTutorial = false;
    bool _forceUsePowerup = true;

    engine::Ref<GameScreen::ScreenManager> _screenManager;
    engine::Ref<PowerupData> _powerupRef;
    std::vector<engine::Ref<PowerupData>> _powerupTutorialList;
};

}  // namespace Player::Powerup
