/*
 * Shows two hints in turn from mission start, the photo and then the wanted one, while a shot
 * closes whichever is up.
 */
#include "game/hud/tutorials/TutorialWanted.h"

#include "engine/scene/Reflect.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/HUDMessages.h"

REGISTER_TYPE(TutorialWanted);

void TutorialWanted::Reflect(engine::Type<TutorialWanted>& type) {
    type.Field("_tutorialPhotoDelay", &TutorialWanted::_tutorialPhotoDelay)
        .Field("_tutorialPhotoDuration", &TutorialWanted::_tutorialPhotoDuration)
        .Field("_tutorialDuration", &TutorialWanted::_tutorialDuration);
}

void TutorialWanted::OnMissionStart() {
    _hud->Paused.Add(this, &TutorialWanted::HandlePaused);
    StartRoutine(Teach());
}

// Pausing brings the wanted hint up, whatever step Teach has reached.
void TutorialWanted::HandlePaused() {
    Hints().ShowWantedTutorial();
}

// With the default times the photo hint comes at 1 second, the wanted hint at 5, and the close at
// 9.
engine::Routine TutorialWanted::Teach() {
    AWAIT(engine::Seconds(_tutorialPhotoDelay));
    Hints().ShowWantedPhotoTutorial();
    AWAIT(engine::Seconds(_tutorialPhotoDuration));
    Hints().ShowWantedTutorial();
    AWAIT(engine::Seconds(_tutorialDuration));
    Hints().CloseTutorials();
}

void TutorialWanted::OnFired() {
    Hints().CloseTutorials();
}
