#pragma once

#include <vector>

#include "game/ui/windows/PopupWindow.h"

class LevelData;
class SpecOpsCard;
class SpecOpsCardList;

namespace engine {
class TextFace;
class Tween;
}  // namespace engine

namespace Menu {

class Control;

/// Introduces a special operation before it is played, and celebrates it once it is won, on the strip of cards.
/// It runs until the player continues; the back key continues too, once the bar is up.
class SpecOpsPresentation : public PopupWindow {
public:
    static void Reflect(engine::Type<SpecOpsPresentation>& type);

    void ShowStart(LevelData& level);
    void ShowFinish(LevelData& level);
    bool Running() const { return _running; }

    void OnContinue();
    void Intro() { StartRoutine(IntroRoutine()); }
    void StartFirstMission() { StartRoutine(StartFirstMissionRoutine(true)); }
    void StartMission() { StartRoutine(StartFirstMissionRoutine(false)); }
    void FinishMission() { StartRoutine(FinishMissionRoutine()); }
    void FinishLastMission() { StartRoutine(FinishLastMissionRoutine()); }

    void Dismiss() override;

    int specOpsToSelect = 0;
    int cityToSelect = 0;
    int introStep = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Present(LevelData& level);
    /// Past the strip's last card there is nothing to scroll to: the last card stands in.
    int Clamped(int city, int card) const;
    bool BarShown() const;
    void ShowBar();
    engine::Routine Cover();
    engine::Routine Reveal();
    engine::Routine Opening();
    engine::Routine UntilStill();
    engine::Routine FinishCard(engine::Ref<SpecOpsCard> card);
    engine::Routine Closing();
    engine::Routine IntroRoutine();
    engine::Routine StartFirstMissionRoutine(bool first);
    engine::Routine FinishMissionRoutine();
    engine::Routine FinishLastMissionRoutine();

    engine::Ref<SpecOpsCardList> _cardList;
    engine::Ref<engine::SceneObject> _bottonbar;
    float _showBarDelay = 1;
    engine::Ref<engine::TextFace> _currentCityTitle;
    engine::Ref<engine::Tween> _fade;
    engine::Ref<engine::SceneObject> _content;
    std::vector<engine::Ref<engine::Tween>> _tweensDismiss;
    engine::Ref<Control> _control;
    bool _running = false;
};

}  // namespace Menu
