#pragma once

#include "game/hud/tutorials/MissionTutorial.h"

/// Reminds a player who has not zoomed of the slider, or teaches the zoom button's second level.
class TutorialZoom : public MissionTutorial {
public:
    static void Reflect(engine::Type<TutorialZoom>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnMissionStart() override;

private:
    void OnZoomChanged();
    void OnToggleZoom();
    void ShowMessage();
    void Finish();

    float _showDelay = 1;
    float _sliderReminderTime = 4;

    bool _showed = false;
    bool _runningTimer = false;
    float _timer = 0;
    bool _usingSlider = false;
};
