/*
 * Switches the overlay objects of the HUD and decides when each may appear. Hints pass through
 * ShowOnly, which clears the previous hint first, while celebrations and the reloading warning
 * stand outside that exclusive set. Hints tied to the scope are marked as wanted and refreshed
 * whenever the camera reports a change of aiming. Celebrations consult the mission state and,
 * during a kill camera, are put off through its Finished event. The wanted-target banner is taken
 * down by a routine.
 */
#include "game/hud/screens/HUDMessages.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/hud/screens/ZoomTutorialMessageToggler.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/killcam/KillCam.h"
#include "game/mission/weapon/CharacterShooter.h"

REGISTER_TYPE(HUDMessages);

void HUDMessages::Reflect(engine::Type<HUDMessages>& type) {
    type.Field("_movementTutorial", &HUDMessages::_movementTutorial)
        .Field("_movementTouchTutorial", &HUDMessages::_movementTouchTutorial)
        .Field("_shootTutorial", &HUDMessages::_shootTutorial)
        .Field("_shootTouchTutorial", &HUDMessages::_shootTouchTutorial)
        .Field("_targetTutorial", &HUDMessages::_targetTutorial)
        .Field("_zoomTutorial", &HUDMessages::_zoomTutorial)
        .Field("_zoomSliderTutorial", &HUDMessages::_zoomSliderTutorial)
        .Field("_zoom2Tutorial", &HUDMessages::_zoom2Tutorial)
        .Field("_zoomSlider2Tutorial", &HUDMessages::_zoomSlider2Tutorial)
        .Field("_seeTargetTutorial", &HUDMessages::_seeTargetTutorial)
        .Field("_distanceTutorial", &HUDMessages::_distanceTutorial)
        .Field("_distanceOffsetTutorial", &HUDMessages::_distanceOffsetTutorial)
        .Field("_windTutorial", &HUDMessages::_windTutorial)
        .Field("_windOffsetTutorial", &HUDMessages::_windOffsetTutorial)
        .Field("_wantedTutorial", &HUDMessages::_wantedTutorial)
        .Field("_wantedPhotoTutorial", &HUDMessages::_wantedPhotoTutorial)
        .Field("_headshotCelebration", &HUDMessages::_headshotCelebration)
        .Field("_endGameHeadshotCelebration", &HUDMessages::_endGameHeadshotCelebration)
        .Field("_heartShotCelebration", &HUDMessages::_heartShotCelebration)
        .Field("_endHeartShotCelebration", &HUDMessages::_endHeartShotCelebration)
        .Field("_reloadingWarning", &HUDMessages::_reloadingWarning)
        .Field("_wantedKilled", &HUDMessages::_wantedKilled)
        .Field("_wantedKilledTitle", &HUDMessages::_wantedKilledTitle);
    type.Method("CloseTutorials", &HUDMessages::CloseTutorials);
}

void HUDMessages::OnFirstFrame() {
    // Scope hints do not watch the camera themselves, so without this subscription a wanted hint
    // would not react when the player raises or lowers the scope. The level controller and its
    // player must exist by the first frame.
    LevelController::Instance()->GetPlayer()->GetCameraMovement()->OnSwitchAiming.Add(
        this, &HUDMessages::UpdateZoomTutorialObjects);
}

void HUDMessages::ShowOnly(const engine::Ref<engine::SceneObject>& hint) {
    // Closing has to come first: the hint to be shown is itself in the list that CloseTutorials()
    // hides.
    CloseTutorials();
    hint->SetActive(true);
}

void HUDMessages::ShowOnly(const engine::Ref<ZoomTutorialMessageToggler>& hint) {
    CloseTutorials();
    // This only marks the hint as wanted. If the player is not aiming, it stays hidden until a
    // later refresh finds the scope in use.
    hint->SetIsEnabled(true);
}

std::array<engine::Ref<ZoomTutorialMessageToggler>, 6> HUDMessages::ScopeHints() const {
    // These are the same six hints that CloseTutorials() disables. A new scope hint belongs in
    // both places, and the array size in the return type has to grow with it.
    return {_shootTutorial,          _shootTouchTutorial, _distanceTutorial,
            _distanceOffsetTutorial, _windTutorial,       _windOffsetTutorial};
}

void HUDMessages::CloseTutorials() {
    const auto hide = [](std::initializer_list<engine::Ref<engine::SceneObject>> hints) {
        for (const auto& hint : hints) hint->SetActive(false);
    };
    // Scope hints must be disabled, not merely deactivated: with their wanted flag still set, the
    // next change of aiming would bring them back.
    const auto disable = [](std::initializer_list<engine::Ref<ZoomTutorialMessageToggler>> hints) {
        for (const auto& hint : hints) hint->SetIsEnabled(false);
    };
    hide({_movementTutorial, _movementTouchTutorial});
    disable({_shootTutorial, _shootTouchTutorial});
    hide({_targetTutorial, _zoomTutorial, _zoomSliderTutorial, _zoom2Tutorial, _zoomSlider2Tutorial,
          _seeTargetTutorial});
    disable({_distanceTutorial, _distanceOffsetTutorial, _windTutorial, _windOffsetTutorial});
    hide({_wantedTutorial, _wantedPhotoTutorial, _wantedKilled});
}

void HUDMessages::UpdateZoomTutorialObjects() {
    for (const auto& hint : ScopeHints()) hint->UpdateUI();
}

void HUDMessages::ShowHeadshotCelebration() {
    // The other shot's in-play celebration is cleared so that the two do not overlap, even when
    // the new one has to wait.
    _heartShotCelebration->SetActive(false);
    Celebrate(*_headshotCelebration, &HUDMessages::DoEndGameHeadshotCelebration);
}

void HUDMessages::ShowHeartShotCelebration() {
    _headshotCelebration->SetActive(false);
    Celebrate(*_heartShotCelebration, &HUDMessages::DoEndGameHeartshotCelebration);
}

void HUDMessages::Celebrate(engine::SceneObject& celebration, Handler afterKillCam) {
    const auto mission = LevelController::Instance();
    // During the kill camera the object passed in is not shown at all; the handler later shows the
    // separate end-game object instead. In other states the object appears at once.
    if (mission->State() == LevelController::LevelState::KillCam) {
        mission->GetKillCam()->Finished.Add(this, afterKillCam);
    } else {
        celebration.SetActive(true);
    }
}

void HUDMessages::DoEndGameHeadshotCelebration() {
    _endGameHeadshotCelebration->SetActive(true);
    // The handler unsubscribes itself, so one shot gives one celebration; otherwise it would run
    // again at the next Finished of the same kill camera.
    LevelController::Instance()->GetKillCam()->Finished.Remove(this, &HUDMessages::DoEndGameHeadshotCelebration);
}

void HUDMessages::DoEndGameHeartshotCelebration() {
    _endHeartShotCelebration->SetActive(true);
    LevelController::Instance()->GetKillCam()->Finished.Remove(this, &HUDMessages::DoEndGameHeartshotCelebration);
}

void HUDMessages::ShowWantedKilled(const std::string& title) {
    // The banner is laid over whatever hint is showing, since this call does not go through
    // ShowOnly.
    _wantedKilled->SetActive(true);
    _wantedKilledTitle->SetText(title);
    StartRoutine(HideWantedKilledLater());
}

engine::Routine HUDMessages::HideWantedKilledLater() {
    constexpr float BannerSeconds = 3;
    AWAIT(engine::RealSeconds(BannerSeconds));
    // CloseTutorials() may have hidden the banner during the wait, in which case this changes
    // nothing.
    _wantedKilled->SetActive(false);
}
