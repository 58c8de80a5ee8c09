/*
 * Offers one call for each HUD message and hides how the messages exclude one another. Tutorial
 * calls go through ShowOnly, whose overload follows from the type of the field: a plain scene
 * object appears at once, a toggler waits for the scope. Celebrations come in pairs of objects,
 * one for normal play and one for after the kill camera. The objects are referenced by fields
 * registered in Reflect, and the methods use them without null checks.
 */
#pragma once

#include <array>
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
}  // namespace engine

class ZoomTutorialMessageToggler;

/// The HUD's overlay messages: tutorial hints, of which one shows at a time, celebrations and banners.
class HUDMessages : public engine::Component {
public:
    static void Reflect(engine::Type<HUDMessages>& type);

    void ShowMovementTutorial() { ShowOnly(_movementTutorial); }
    void ShowMovementTouchTutorial() { ShowOnly(_movementTouchTutorial); }
    void ShowShootTutorial() { ShowOnly(_shootTutorial); }
    void ShowShootTouchTutorial() { ShowOnly(_shootTouchTutorial); }
    void ShowTargetTutorial() { ShowOnly(_targetTutorial); }
    void ShowZoomTutorial() { ShowOnly(_zoomTutorial); }
    void ShowZoomSliderTutorial() { ShowOnly(_zoomSliderTutorial); }
    void ShowZoom2Tutorial() { ShowOnly(_zoom2Tutorial); }
    void ShowZoomSlider2Tutorial() { ShowOnly(_zoomSlider2Tutorial); }
    void ShowSeeTargetTutorial() { ShowOnly(_seeTargetTutorial); }
    void ShowDistanceTutorial() { ShowOnly(_distanceTutorial); }
    void ShowDistanceOffsetTutorial() { ShowOnly(_distanceOffsetTutorial); }
    void ShowWindTutorial() { ShowOnly(_windTutorial); }
    void ShowWindOffsetTutorial() { ShowOnly(_windOffsetTutorial); }
    void ShowWantedTutorial() { ShowOnly(_wantedTutorial); }
    void ShowWantedPhotoTutorial() { ShowOnly(_wantedPhotoTutorial); }
    /// Hides every hint and the wanted-target banner.
    void CloseTutorials();
    // Reads the hint's own switch, which is the one ShowOnly and CloseTutorials() set, so it
    // answers which hint was last chosen.
    bool IsShowingZoomTutorial() const { return _zoomTutorial->IsActiveSelf(); }
    bool IsShowingZoomSliderTutorial() const { return _zoomSliderTutorial->IsActiveSelf(); }
    // Re-evaluates the scope hints without changing which of them is wanted. It runs on each
    // change of aiming and may be called at other times too.
    void UpdateZoomTutorialObjects();

    /// During a kill camera these wait for its end.
    void ShowHeadshotCelebration();
    void ShowHeartShotCelebration();
    // The warning is not part of the exclusive hints: CloseTutorials() leaves it alone, so it
    // stays until HideReloadingWarning() is called.
    void ShowReloadingWarning() { _reloadingWarning->SetActive(true); }
    void HideReloadingWarning() { _reloadingWarning->SetActive(false); }
    // The banner goes away by itself after three seconds, or sooner when a hint is shown, because
    // showing a hint closes the banner as well.
    void ShowWantedKilled(const std::string& title);

protected:
    void OnFirstFrame() override;

private:
    using Handler = void (HUDMessages::*)();

    void ShowOnly(const engine::Ref<engine::SceneObject>& hint);
    void ShowOnly(const engine::Ref<ZoomTutorialMessageToggler>& hint);
    // Returns references to the same hint objects, so refreshing them through the array acts on
    // the fields' own hints.
    std::array<engine::Ref<ZoomTutorialMessageToggler>, 6> ScopeHints() const;
    // `afterKillCam` must remove itself from the Finished event, since nothing else here
    // unsubscribes it.
    void Celebrate(engine::SceneObject& celebration, Handler afterKillCam);
    void DoEndGameHeadshotCelebration();
    void DoEndGameHeartshotCelebration();
    engine::Routine HideWantedKilledLater();

    engine::Ref<engine::SceneObject> _movementTutorial;
    engine::Ref<engine::SceneObject> _movementTouchTutorial;
    // The toggler type matters: it selects the ShowOnly overload and the disabling list in
    // CloseTutorials(). Changing a hint between plain object and toggler means moving it between
    // those lists.
    engine::Ref<ZoomTutorialMessageToggler> _shootTutorial;
    engine::Ref<ZoomTutorialMessageToggler> _shootTouchTutorial;
    engine::Ref<engine::SceneObject> _targetTutorial;
    engine::Ref<engine::SceneObject> _zoomTutorial;
    engine::Ref<engine::SceneObject> _zoomSliderTutorial;
    engine::Ref<engine::SceneObject> _zoom2Tutorial;
    engine::Ref<engine::SceneObject> _zoomSlider2Tutorial;
    engine::Ref<engine::SceneObject> _seeTargetTutorial;
    engine::Ref<ZoomTutorialMessageToggler> _distanceTutorial;
    engine::Ref<ZoomTutorialMessageToggler> _distanceOffsetTutorial;
    engine::Ref<ZoomTutorialMessageToggler> _windTutorial;
    engine::Ref<ZoomTutorialMessageToggler> _windOffsetTutorial;
    engine::Ref<engine::SceneObject> _wantedTutorial;
    engine::Ref<engine::SceneObject> _wantedPhotoTutorial;
    engine::Ref<engine::SceneObject> _headshotCelebration;
    // Shown in place of `_headshotCelebration` when the shot was followed by a kill camera.
    engine::Ref<engine::SceneObject> _endGameHeadshotCelebration;
    engine::Ref<engine::SceneObject> _heartShotCelebration;
    engine::Ref<engine::SceneObject> _endHeartShotCelebration;
    engine::Ref<engine::SceneObject> _reloadingWarning;
    engine::Ref<engine::SceneObject> _wantedKilled;
    engine::Ref<engine::Label> _wantedKilledTitle;
};
