/*
 * Turns presses on the sniping screen into events and keeps its widgets in step with the mission.
 * OnWake subscribes to the player and the mission; from then on their zoom, ammunition, reload and
 * hit events drive the display. What the player may use is held in four flags, whose setters store
 * the value and call UpdateUI to derive what is visible. Zoom runs both ways: a moved slider ends
 * in ZoomChanged, while a zoom set from outside is written back to the sliders.
 */
#include "game/hud/screens/HUD.h"

#include "engine/assets/Material.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasRawImage.h"
#include "engine/widgets/canvas/CanvasSlider.h"
#include "engine/widgets/canvas/CanvasText.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/ScreenAnchor.h"
#include "engine/widgets/toolkit/Slider.h"
#include "engine/widgets/toolkit/TextureWidget.h"
#include "engine/widgets/toolkit/UiCamera.h"
#include "game/app/App.h"
#include "game/arena/match/PVPKillDownTipControl.h"
#include "game/arena/match/PVPKillerArrow.h"
#include "game/arena/match/PVPKillerBlood.h"
#include "game/arena/match/PVPKillerName.h"
#include "game/content/levels/LevelData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/hud/OptionalWidgets.h"
#include "game/hud/screens/HUDClip.h"
#include "game/hud/screens/HUDMessages.h"
#include "game/hud/screens/HUDWarnings.h"
#include "game/hud/screens/ScreenSteps.h"
#include "game/hud/widgets/FillProgressBar.h"
#include "game/hud/widgets/KillBar.h"
#include "game/level/props/OlympicLights.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/powerups/PowerupButton.h"
#include "game/mission/powerups/PowerupData.h"
#include "game/mission/weapon/CharacterShooter.h"

namespace GameScreen {
namespace {

constexpr engine::Vector2 SliderLiftOverTouchControls{0, 0.04f};

// False when there is no current level, so the pause button and the back key then behave as in an
// ordinary mission.
bool IsArenaLevel() {
    return App::CurrentLevel() && App::CurrentLevel()->LevelType() == LevelData::Type::PVP;
}

}  // namespace

REGISTER_TYPE(HUD);

void HUD::Reflect(engine::Type<HUD>& type) {
    type.Field("_ammoClipLabel", &HUD::_ammoClipLabel)
        .Field("_shootButton", &HUD::_shootButton)
        .Field("_shootTouchButton", &HUD::_shootTouchButton)
        .Field("_focusButton", &HUD::_focusButton)
        .Field("_recalibrateButton", &HUD::_recalibrateButton)
        .Field("_messages", &HUD::_messages)
        .Field("_fade", &HUD::_fade)
        .Field("_bloodyScreen", &HUD::_bloodyScreen)
        .Field("_warnings", &HUD::_warnings)
        .Field("_limitInfoCaption", &HUD::_limitInfoCaption)
        .Field("_limitInfoLabel", &HUD::_limitInfoLabel)
        .Field("_screenInfo1Caption", &HUD::_screenInfo1Caption)
        .Field("_screenInfo1Label", &HUD::_screenInfo1Label)
        .Field("_screenInfo1Group", &HUD::_screenInfo1Group)
        .Field("_screenInfo1Label_M", &HUD::_screenInfo1Label_M)
        .Field("_screenInfo1Group_M", &HUD::_screenInfo1Group_M)
        .Field("_screenInfo2Caption", &HUD::_screenInfo2Caption)
        .Field("_screenInfo2Group", &HUD::_screenInfo2Group)
        .Field("_screenInfo2Caption_M", &HUD::_screenInfo2Caption_M)
        .Field("_screenInfo2Label_M", &HUD::_screenInfo2Label_M)
        .Field("_screenInfo2Group_M", &HUD::_screenInfo2Group_M)
        .Field("_zoomLabels", &HUD::_zoomLabels)
        .Field("_photo", &HUD::_photo)
        .Field("_photoImage", &HUD::_photoImage)
        .Field("_photoGroup", &HUD::_photoGroup)
        .Field("_zoomSlider", &HUD::_zoomSlider)
        .Field("_zoomSliderProgress", &HUD::_zoomSliderProgress)
        .Field("_pauseButton", &HUD::_pauseButton)
        .Field("_reloadButton", &HUD::_reloadButton)
        .Field("_powerupGroup", &HUD::_powerupGroup)
        .Field("_touchControlsGroup", &HUD::_touchControlsGroup)
        .Field("_touchAim", &HUD::_touchAim)
        .Field("_objectContext", &HUD::_objectContext)
        .Field("_objectiveLabelGroup", &HUD::_objectiveLabelGroup)
        .Field("_objectiveLabel", &HUD::_objectiveLabel)
        .Field("_objectiveLabelText", &HUD::_objectiveLabelText)
        .Field("_killBar", &HUD::_killBar)
        .Field("_wantedTexture", &HUD::_wantedTexture)
        .Field("_protectTexture", &HUD::_protectTexture)
        .Field("_olympicLights", &HUD::_olympicLights)
        .Field("_pvpContent", &HUD::_pvpContent)
        .Field("_pvpUserHpBar", &HUD::_pvpUserHpBar)
        .Field("_pvpUserHurtTip", &HUD::_pvpUserHurtTip)
        .Field("_pvpUserHurtBoodTF", &HUD::_pvpUserHurtBoodTF)
        .Field("_pvpKillDownTip", &HUD::_pvpKillDownTip)
        .Field("_pvpScreenHavePeopleObj", &HUD::_pvpScreenHavePeopleObj)
        .Field("_pvpKillerHpTemplate", &HUD::_pvpKillerHpTemplate)
        .Field("_pvpArrowTemplate", &HUD::_pvpArrowTemplate)
        .Field("_pvpNameTemplate", &HUD::_pvpNameTemplate);
    // The handlers registered here are spread out: short ones such as OnFireDown and MoveZoomValue
    // are inline in the header, and OnClickToUserInfos is in HUDArena.cpp.
    type.Method("OnFireDown", &HUD::OnFireDown)
        .Method("OnFireUp", &HUD::OnFireUp)
        .Method("OnToggleZoom", &HUD::OnToggleZoom)
        .Method("UpdateZoom", &HUD::UpdateZoom)
        .Method("MoveZoomValue", &HUD::MoveZoomValue)
        .Method("OnAimStart", &HUD::OnAimStart)
        .Method("OnAimEnd", &HUD::OnAimEnd)
        .Method("OnRecalibrate", &HUD::OnRecalibrate)
        .Method("OnReloadPressed", &HUD::OnReloadPressed)
        .Method("OnActivatePowerup", &HUD::OnActivatePowerup)
        .Method("OnPause", &HUD::OnPause)
        .Method("OnFocus", &HUD::OnFocus)
        .Method("OnClickToPassLevel", &HUD::OnClickToPassLevel)
        .Method("OnClickToUserInfos", &HUD::OnClickToUserInfos);
}

void HUD::OnWake() {
    // Without a mission there is nothing to subscribe to, and the widgets keep the state that the
    // scene gave them.
    if (!LevelController::Instance()) return;
    ListenToPlayer();
    UpdateZoomLevel(1);
    for (const auto& idle : {_reloadButton, _fade, _focusButton, _photoGroup, _objectiveLabelGroup, _objectContext}) {
        ShowIfSet(idle, false);
    }
    // Applies the starting flags. Zoom is enabled and nothing is blocked, so the slider appears
    // here if the zoom slider setting is on.
    UpdateUI();
    HideIdleWidgets();

    const bool arena = IsArenaLevel();
    // Goes with the arena check in OnFrame: neither the button nor the back key pauses an arena
    // match.
    _pauseButton->SetActive(!arena);
    _pvpContent->SetActive(arena);
    if (arena) {
        // Has to start hidden, because SetUserHurt picks a place for the blood only while this tip
        // is off.
        _pvpUserHurtTip->SetActive(false);
        ShowIfSet(_pvpKillDownTip, false);
    }
}

// The mission, its player and the player's camera movement are used without a check, so they must
// exist when the HUD wakes. OnWake has checked only the mission.
void HUD::ListenToPlayer() {
    const auto mission = LevelController::Instance();
    const auto shooter = mission->GetPlayer();
    shooter->GetCameraMovement()->OnZoomToggle.Add(this, &HUD::UpdateZoomLevel);
    shooter->GetCameraMovement()->OnChangeZoomValue.Add(this, &HUD::ChangeZoomValue);
    mission->HeadshotScored.Add(this, &HUD::OnHeadshot);
    mission->HeartshotScored.Add(this, &HUD::OnHeartshot);
    shooter->CurrentAmmoChanged.Add(this, &HUD::OnAmmoChanged);
    shooter->StartReloading.Add(this, &HUD::OnStartReloading);
    shooter->EndReloading.Add(this, &HUD::OnEndReloading);
}

void HUD::HideIdleWidgets() {
    SetShowOnScreenInfo1(false);
    SetShowOnScreenInfo2(false);
    _messages->HideReloadingWarning();
    ShowIfSet(_killBar, false);
}

// The zoom setting is read afresh, so a change made while the HUD was off takes effect here. A
// zoom tutorial on display is swapped for the one that matches the control now in use; if neither
// is showing, none is started.
void HUD::OnEnable() {
    UpdateUI();
    if (_messages->IsShowingZoomTutorial() && App::UseZoomSlider()) {
        _messages->ShowZoomSliderTutorial();
    } else if (_messages->IsShowingZoomSliderTutorial() && !App::UseZoomSlider()) {
        _messages->ShowZoomTutorial();
    }
}

void HUD::OnFrame() {
    if (BackKeyPressed() && !IsArenaLevel()) Paused();
    // The two _M boxes give way to the objective line. They are switched off on each frame that it
    // is up, so showing one meanwhile lasts only until the next OnFrame.
    if (_objectiveLabelGroup->IsActiveSelf()) {
        _screenInfo1Group_M->SetActive(false);
        _screenInfo2Group_M->SetActive(false);
    }
    if (IsArenaLevel()) CheckPVPHavePeople();
}

// Derives the controls' visibility from the flags and the app settings, so it can be called at any
// time and as often as needed. A setter that changes a flag without calling it leaves the old
// controls on screen.
void HUD::UpdateUI() {
    // All three must agree. With the setting on and _zoomEnabled true, a set _blockZoom still
    // hides both sliders, and clearing it brings them back without another call to
    // SetShowZoomButton.
    const bool canZoom = _zoomEnabled && App::UseZoomSlider() && !_blockZoom;
    ShowIfSet(_zoomSlider, canZoom);
    ShowIfSet(_zoomSliderProgress, canZoom);
    ShowIfSet(_touchControlsGroup, App::UseTouchControl());
    ShowIfSet(_shootButton, !App::UseTouchControl() && !_blockShoot);
    // Follows the block flag alone, unlike _shootButton above, which also goes away when touch
    // control is in use.
    ShowIfSet(_shootTouchButton, !_blockShoot);
    ShowIfSet(_touchAim, !_blockAim);

    // Must come after the visibility calls above, because ShowZoomButton and the touch group are
    // read as they now stand. With the slider hidden or unset the pointer is null and nothing is
    // moved.
    if (const auto anchor = ShowZoomButton() ? _zoomSlider->GetComponent<engine::ScreenAnchor>() : nullptr) {
        const bool lifted = _touchControlsGroup && _touchControlsGroup->IsActiveSelf();
        anchor->SetRelativeOffset(lifted ? SliderLiftOverTouchControls : engine::Vector2(0));
    }
}

void HUD::SetBlockInput(bool blocked) {
    // Overwrites all three flags and keeps no memory of single blocks: after SetBlockZoom(true),
    // SetBlockInput(false) leaves zoom unblocked.
    _blockZoom = _blockShoot = _blockAim = blocked;
    UpdateUI();
    // Either kind of photo widget counts, provided that it holds a picture. Without one the group
    // is left alone, so unblocking doesn't reveal an empty frame.
    const bool hasPhoto = (_photo && _photo->GetMaterial()) || (_photoImage && _photoImage->MainTexture());
    if (hasPhoto) ShowIfSet(_photoGroup, !blocked);
}

void HUD::SetBlockZoom(bool blocked) {
    _blockZoom = blocked;
    UpdateUI();
}

void HUD::SetBlockAim(bool blocked) {
    _blockAim = blocked;
    UpdateUI();
}

void HUD::SetBlockShoot(bool blocked) {
    _blockShoot = blocked;
    UpdateUI();
}

bool HUD::ShowZoomButton() const {
    return _zoomSlider && _zoomSlider->IsActiveSelf();
}

void HUD::SetShowZoomButton(bool shown) {
    _zoomEnabled = shown;
    UpdateUI();
}

// Switches the widgets off directly and leaves the flags as they are. A later call that ends in
// UpdateUI therefore shows again those controls that the flags still allow.
void HUD::ShowKillCam() {
    for (const auto& control :
         {_shootButton, _focusButton, _photoGroup, _objectiveLabelGroup, _objectContext, _zoomSlider}) {
        ShowIfSet(control, false);
    }
    ShowIfSet(_zoomSliderProgress, false);
    ShowIfSet(_pauseButton, false);
    ShowIfSet(_reloadButton, false);
    ShowIfSet(_messages, false);
    ShowIfSet(_powerupGroup, false);
    ShowIfSet(_shootTouchButton, false);
    ShowIfSet(_ammoClipLabel, false);
}

// The touch id is read while the press is being handled. It is passed on so that a listener can
// match the start of an aim with the end that carries the same id, even with several fingers down.
void HUD::OnAimStart() {
    AimBegin(engine::UiCamera::CurrentTouchId());
}

void HUD::OnAimEnd() {
    AimEnd(engine::UiCamera::CurrentTouchId());
}

void HUD::OnRecalibrate() {
    Recalibrate();
    SetShowRecalibrate(false);
}

void HUD::OnClickToPassLevel() {
    LevelController::Instance()->SetMissionResult(LevelController::MissionResultState::Win);
}

void HUD::OnToggleZoom() {
    ToggledZoom();
    // Comes after the event, so the controls reflect whatever the listeners changed in the flags.
    UpdateUI();
}

// Serves both kinds of slider. If both are present, the toolkit slider is read last and its value
// stays in _currentZoom. With _lastZoom at 0.2, a canvas slider at 0.2 and a toolkit slider at
// 0.5, the first call announces nothing and the second raises ZoomChanged once.
void HUD::UpdateZoom() {
    if (_zoomSliderProgress) TakeSliderValue(_zoomSliderProgress->Value());
    if (const auto slider = engine::Slider::Current()) TakeSliderValue(slider->Value());
    UpdateUI();
}

// ZoomChanged carries no value, so _currentZoom is stored first for listeners to read through
// CurrentZoom.
void HUD::TakeSliderValue(float value) {
    _currentZoom = value;
    // With no listener _lastZoom is left unchanged, so the same value can still be announced once
    // somebody subscribes.
    if (value == _lastZoom || !ZoomChanged.HasListeners()) return;
    // Stored before the event. If a listener writes the zoom back and the slider reports the same
    // value again, the comparison above ends the loop.
    _lastZoom = value;
    ZoomChanged();
}

// Out-of-range requests are clamped: at 0.9, MoveZoomValue(0.25) asks for 1.15 and gets 1.
// _lastZoom isn't touched here, so a value that the slider reports back still counts as new and
// can raise ZoomChanged.
void HUD::ChangeZoomValue(float zoomLevel) {
    // A slider reports the write back at once, which may change `_currentZoom`.
    const float value = _currentZoom = engine::Clamp01(zoomLevel);
    if (const auto slider = _zoomSlider ? _zoomSlider->GetComponent<engine::Slider>() : nullptr)
        slider->SetValue(value);
    // Takes the local copy, so both sliders receive the same number.
    if (_zoomSliderProgress) _zoomSliderProgress->SetValue(value);
}

// The labels show a whole magnification, such as "4X" for 4, and are independent of the slider's 0
// to 1 value.
void HUD::UpdateZoomLevel(int zoomLevel) {
    for (const auto& label : _zoomLabels) WriteIfSet(label, fmt::format("{}X", zoomLevel));
}

void HUD::SetClipSize(int clipSize) {
    _ammoClipLabel->SetClipSize(clipSize);
}

void HUD::SetAmmoInfo(int clipCount) {
    _ammoClipLabel->SetAmmoInfo(clipCount);
}

// With a clip of 5, a count of 5 allows no reload, and 3 allows it and shows the button. A count
// of 0 also sets _canReload but hides the button, so OnReloadPressed would still accept a call
// then.
void HUD::OnAmmoChanged(int ammo) {
    _canReload = ammo != LevelController::Instance()->PlayerWeapon()->UpgradedParams().ClipSize();
    _reloadButton->SetActive(_canReload && ammo != 0);
}

void HUD::OnReloadPressed() {
    // The method is public, so hiding the button isn't enough to keep out a call with a full clip.
    if (!_canReload) return;
    // Hidden before the event, because a listener may change the ammunition at once and
    // OnAmmoChanged then decides the button's state. Hiding it afterwards would undo that.
    _reloadButton->SetActive(false);
    ReloadPressed();
}

void HUD::OnStartReloading() {
    _messages->ShowReloadingWarning();
}

void HUD::OnEndReloading() {
    _messages->HideReloadingWarning();
}

void HUD::OnHeadshot() {
    _messages->ShowHeadshotCelebration();
}

void HUD::OnHeartshot() {
    _messages->ShowHeartShotCelebration();
}

void HUD::OnActivatePowerup(Player::Powerup::PowerupData* powerup) {
    ActivatePowerup(powerup);
}

// With null, no button is taught and none is disabled, which returns the group to normal.
// Otherwise the match is by address, so the caller must pass the very object that the button
// holds; an equal copy would disable all the buttons.
void HUD::ShowPowerupTip(const Player::Powerup::PowerupData* powerup) {
    for (const auto& button : _powerupGroup->GetComponentsInChildren<PowerupButton>()) {
        const bool taught = powerup && button->Data() == powerup;
        button->SetShowTip(taught);
        button->SetDisable(powerup && !taught);
    }
}

void HUD::SetPowerupExtra(const Player::Powerup::PowerupData* powerup, int extra) {
    // Looks at direct children, whereas ShowPowerupTip searches through GetComponentsInChildren.
    // Children without a PowerupButton are skipped, and a powerup that no button holds changes
    // nothing.
    for (const auto& child : _powerupGroup->Children()) {
        const auto button = child->GetComponent<PowerupButton>();
        if (button && button->Data() == powerup) button->SetExtraCount(extra);
    }
}

}  // namespace GameScreen
