#pragma once

#include "game/ui/windows/Window.h"

class LevelData;
class TournamentManager;

namespace engine {
class ButtonBase;
class TextFace;
}  // namespace engine

namespace Menu {

class Missions;
class TournamentBuyEnergy;

/// The tournament's screen: the time left in the running tournament, the tournament energy, and the level that the
/// furthest region holds for it, which it selects while it is open.
class TournamentWindow : public Window {
public:
    static void Reflect(engine::Type<TournamentWindow>& type);

    /// The tournament level of the furthest unlocked region that has one; none without.
    static engine::Ref<LevelData> TournamentLevel();

    void OnPlayPressed();
    void OnRefillPressed();

protected:
    void OnWillShow() override;
    void OnWillDismiss() override;
    void OnFrame() override;

private:
    void ShowLevel();

    engine::Ref<engine::TextFace> _labelTimeLeft;
    engine::Ref<engine::TextFace> _labelEnergy;
    engine::Ref<engine::TextFace> _labelNextEnergy;
    engine::Ref<engine::TextFace> _labelPlayer;
    engine::Ref<engine::TextFace> _labelLevelTitle;
    engine::Ref<engine::TextFace> _labelLevelDescription;
    engine::Ref<engine::TextFace> _labelEnergyCost;
    engine::Ref<engine::ButtonBase> _playButton;
    /// Only while there is energy to buy.
    engine::Ref<engine::ButtonBase> _refillButton;
    engine::Ref<Missions> _mission;
    engine::Ref<TournamentBuyEnergy> _buyEnergy;

    engine::Ref<LevelData> _level;
};

}  // namespace Menu
