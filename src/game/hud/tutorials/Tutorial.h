#pragma once

#include "game/hud/tutorials/MissionTutorial.h"
#include "game/mission/LevelController.h"

namespace Menu {
class DialogPopup;
}

/// The first mission's walk-through: a dialog on the briefing, then look around, find the target, zoom and shoot,
/// and a last dialog after the kill camera.
class Tutorial : public MissionTutorial {
public:
    static void Reflect(engine::Type<Tutorial>& type);

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnMissionStart() override;
    void OnFired() override;
    void OnKillCamEnded() override;

private:
    void TryShowStartDialog();
    void UnlockStartButton();
    engine::Routine TeachLooking();
    engine::Routine WaitForCameraMovement();
    void OnToggleZoom();
    void HandleStateChanged(LevelController::LevelState state);
    engine::Routine TeachShooting();

    float _movementTutorialTime = 0.5f;
    /// How far the tip of the camera's forward vector must travel...
    float _movementTutorialDuration = 0.15f;
    /// ...and the seconds after which the step ends anyway.
    float _movementTutorialTimeDuration = 6;
    float _identifyTargetTime = 0.5f;
    float _zoomTutorialTime = 2.5f;
    float _targetTutorialDuration = 2;
    engine::Ref<engine::SceneObject> _targetArrow;
    float _showDialogDelay = 1;

    engine::Ref<Menu::DialogPopup> _dialogPopup;
    engine::Ref<engine::SceneObject> _cameraMovement;
    engine::Vector3 _lastForward{0};
    float _acumulatedMovement = 0;
    bool _showedTargetTutorial = false;
    bool _showStartTutorialDialog = false;
};
