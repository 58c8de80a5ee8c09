#pragma once

#include "game/hud/tutorials/MissionTutorial.h"

/// Points out the photo of a wanted target, then asks the player to find them.
class TutorialWanted : public MissionTutorial {
public:
    static void Reflect(engine::Type<TutorialWanted>& type);

protected:
    void OnMissionStart() override;
    void OnFired() override;

private:
    void HandlePaused();
    engine::Routine Teach();

    float _tutorialPhotoDelay = 1;
    float _tutorialPhotoDuration = 4;
    float _tutorialDuration = 4;
};
