/*
 * Follows two HUD zoom events and a timer of its own. With the slider in use, a reminder appears
 * unless a zoom change stops the timer first. With the button, the first toggle disables shooting
 * and schedules a hint, and a later toggle or a zoom change closes the hints and enables shooting
 * again.
 */
#include "game/hud/tutorials/TutorialZoom.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/HUDMessages.h"

REGISTER_TYPE(TutorialZoom);

void TutorialZoom::Reflect(engine::Type<TutorialZoom>& type) {
    type.Field("_showDelay", &TutorialZoom::_showDelay)
        .Field("_sliderReminderTime", &TutorialZoom::_sliderReminderTime);
}

void TutorialZoom::OnFirstFrame() {
    MissionTutorial::OnFirstFrame();
    _usingSlider = App::UseZoomSlider();
}

void TutorialZoom::OnMissionStart() {
    _runningTimer = true;
    _hud->ZoomChanged.Add(this, &TutorialZoom::OnZoomChanged);
    _hud->ToggledZoom.Add(this, &TutorialZoom::OnToggleZoom);
}

void TutorialZoom::OnFrame() {
    if (_runningTimer && App::UseZoomSlider()) {
        _timer += engine::Time::Delta();
        if (_timer >= _sliderReminderTime) {
            _runningTimer = false;
            _timer = 0;
            Hints().ShowZoomSlider2Tutorial();
        }
    }
    // The zoom control can change during play, and a hint for the old one must go. Hints()
    // dereferences _hud, which is unset until the mission starts.
    if (_usingSlider != App::UseZoomSlider()) {
        _usingSlider = App::UseZoomSlider();
        if (_hud) Hints().CloseTutorials();
    }
}

void TutorialZoom::OnZoomChanged() {
    _hud->ZoomChanged.RemoveAll(this);
    _runningTimer = false;
    _timer = 0;
    Finish();
}

void TutorialZoom::OnToggleZoom() {
    if (std::exchange(_showed, true)) return Finish();
    CallLater(_showDelay, {this, &TutorialZoom::ShowMessage});
    _hud->SetShootButtonEnabled(false);
}

void TutorialZoom::ShowMessage() {
    // Checked after the delay, as the control may have changed since the toggle.
    if (!App::UseZoomSlider()) Hints().ShowZoom2Tutorial();
}

void TutorialZoom::Finish() {
    Hints().CloseTutorials();
    _hud->SetShootButtonEnabled(true);
}
