/*
 * Teaches distance and wind with one shared lesson, for which the subclasses supply the learnt
 * flag, the mission mark and two hints. The lesson waits for the first use of the zoom, then runs
 * as a timed routine with shooting locked.
 */
#include "game/hud/tutorials/BallisticsTutorial.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/HUDMessages.h"
#include "game/mission/LevelController.h"
#include "game/mission/sight/SightControl.h"
#include "game/mission/weapon/CharacterShooter.h"

REGISTER_TYPE(TutorialDistance);
REGISTER_TYPE(TutorialWind);

void BallisticsTutorial::Reflect(engine::Type<BallisticsTutorial>& type) {
    type.Field("_indicatorTime", &BallisticsTutorial::_indicatorTime)
        .Field("_graduationTime", &BallisticsTutorial::_graduationTime);
}

void BallisticsTutorial::OnFirstFrame() {
    if (App::DisableBallistics() || IsLearnt()) {
        // Leaves before the base set-up and the mission mark, so a skipped lesson does not count
        // as taught in this mission.
        engine::Destroy(this);
        return;
    }
    MissionTutorial::OnFirstFrame();
    MarkMission();
}

void BallisticsTutorial::OnMissionStart() {
    (App::UseZoomSlider() ? _hud->ZoomChanged : _hud->ToggledZoom).Add(this, &BallisticsTutorial::OnToggleZoom);
}

void BallisticsTutorial::OnFired() {
    Hints().CloseTutorials();
}

void BallisticsTutorial::OnToggleZoom() {
    // Clearing both events makes the lesson start once, whichever zoom control was subscribed to.
    _hud->ZoomChanged.RemoveAll(this);
    _hud->ToggledZoom.RemoveAll(this);
    StartRoutine(Teach());
}

engine::Routine BallisticsTutorial::Teach() {
    // Shooting stays locked through both waits: with times of 2 and 3 seconds, it returns after 5.
    _hud->SetShootButtonEnabled(false);
    AWAIT(engine::Seconds(_indicatorTime));
    ShowReadOutHint();
    AWAIT(engine::Seconds(_graduationTime));
    LevelController::Instance()->GetPlayer()->GetSightControl()->SetShowHelper(true);
    _hud->SetShootButtonEnabled(true);
    // Replaces the read-out hint, since showing a hint closes the previous one.
    ShowCorrectionHint();
}

bool TutorialDistance::IsLearnt() const {
    return App::BeTutorialHelpDisdance();
}

void TutorialDistance::MarkMission() {
    LevelController::Instance()->SetBeTutorialDistance(true);
}

void TutorialDistance::ShowReadOutHint() {
    Hints().ShowDistanceTutorial();
}

void TutorialDistance::ShowCorrectionHint() {
    Hints().ShowDistanceOffsetTutorial();
}

bool TutorialWind::IsLearnt() const {
    return App::BeTutorialHelpWind();
}

void TutorialWind::MarkMission() {
    LevelController::Instance()->SetBeTutorialWind(true);
}

void TutorialWind::ShowReadOutHint() {
    Hints().ShowWindTutorial();
}

void TutorialWind::ShowCorrectionHint() {
    Hints().ShowWindOffsetTutorial();
}
