#pragma once

#include "game/mission/LevelController.h"

namespace Player::Powerup {

class PowerupData;

/// Runs the player's powerups in a mission, and decides which of their tutorials it shows. It removes itself where
/// there are no powerups.
class PowerupControl : public engine::Component {
public:
    static void Reflect(engine::Type<PowerupControl>& type);

    void ActivatePowerup(engine::Ref<PowerupData> powerup);
    /// In the authored order; an entry is empty where the id names nothing.
    const std::vector<engine::Ref<PowerupData>>& GetPowerups() const { return _powerupRefs; }
    const std::vector<engine::Ref<LevelData>>& TutorialLevels() const { return _tutorialLevelRefs; }
    /// Activations are free meanwhile.
    bool IsOnTutorial() const { return _isOnTutorial; }
    void SetIsOnTutorial(bool onTutorial) { _isOnTutorial = onTutorial; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void StopPowerups();
    void HandleStateChanged(LevelController::LevelState previous);
    bool IsIntroduced(size_t index) const;
    engine::Routine CheckTutorials();

    std::vector<std::string> _powerupIds;
    std::vector<std::string> _tutorialLevelIds;
    std::vector<engine::Ref<PowerupData>> _powerupRefs;
    std::vector<engine::Ref<LevelData>> _tutorialLevelRefs;
    bool _isOnTutorial = false;
};

}  // namespace Player::Powerup
