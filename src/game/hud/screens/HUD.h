/*
 * Declares the sniping screen as a layer between widgets and mission. Handlers of the controls
 * raise the public events, and the mission answers through the setters, which change flags or
 * write to widgets. The widget handles are filled through Reflect; some are optional and go
 * through null-tolerant helpers, while others are used directly and have to be set. The arena
 * members work on the same object but are implemented in HUDArena.cpp.
 */
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class CanvasRawImage;
class CanvasSlider;
class CanvasText;
class Label;
class Material;
class TextureWidget;
}  // namespace engine

class FillProgressBar;
class HUDClip;
class HUDMessages;
class HUDWarnings;
class OlympicLights;
class PVPKillDownTipControl;
class PVPKillerArrow;
class PVPKillerBlood;
class PVPKillerName;
class PVPManBase;
class PowerupButton;

namespace Player::Powerup {
class PowerupData;
}

namespace GameScreen {

// Declared inside GameScreen, unlike the widget classes above; moving it out would name a
// different class.
class KillBar;

/// The screen shown while the player snipes. It turns presses into events for the mission and shows the mission's
/// state; it decides nothing about shooting, zooming or aiming.
class HUD : public engine::Component {
public:
    static void Reflect(engine::Type<HUD>& type);

    engine::Event<> FiredUp;
    engine::Event<> FiredDown;
    engine::Event<> Focused;
    engine::Event<> Paused;
    engine::Event<> ToggledZoom;
    engine::Event<> Recalibrate;
    engine::Event<> ZoomChanged;
    engine::Event<> ReloadPressed;
    // Carries the pointer that the button's handler received. The HUD neither copies nor keeps the
    // powerup.
    engine::Event<Player::Powerup::PowerupData*> ActivatePowerup;
    /// With the id of the touch.
    engine::Event<int> AimBegin;
    engine::Event<int> AimEnd;

    engine::Ref<KillBar> GetKillBar() const { return _killBar; }
    engine::Ref<HUDMessages> Messages() const { return _messages; }
    engine::Ref<HUDWarnings> Warnings() const { return _warnings; }
    engine::Ref<OlympicLights> GetOlympicLights() const { return _olympicLights; }

    // Handlers of the controls.
    void OnFireDown() { FiredDown(); }
    void OnFireUp() { FiredUp(); }
    void OnFocus() { Focused(); }
    void OnPause() { Paused(); }
    void OnActivatePowerup(Player::Powerup::PowerupData* powerup);
    void OnToggleZoom();
    void UpdateZoom();
    void OnAimStart();
    void OnAimEnd();
    void OnRecalibrate();
    void OnReloadPressed();
    void OnClickToPassLevel();
    void OnClickToUserInfos();

    // What the mission allows.
    /// Blocks zooming, aiming and firing, and hides the target's photo meanwhile.
    void SetBlockInput(bool blocked);
    // Sets one flag and leaves the other two, whereas SetBlockInput overwrites all three.
    void SetBlockZoom(bool blocked);
    void SetBlockAim(bool blocked);
    void SetBlockShoot(bool blocked);
    // Reports the flag and not the widget, so it can be true while ShowKillCam has the button
    // hidden.
    bool ShootButtonEnabled() const { return !_blockShoot; }
    void SetShootButtonEnabled(bool enabled) { SetBlockShoot(!enabled); }
    // Reports what is on screen and not what was asked for: after SetShowZoomButton(true) it is
    // still false if zoom is blocked or the slider setting is off.
    bool ShowZoomButton() const;
    void SetShowZoomButton(bool shown);
    bool ShowRecalibrate() const { return _recalibrateButton->IsActiveSelf(); }
    void SetShowRecalibrate(bool shown) { _recalibrateButton->SetActive(shown); }
    /// Hides the controls for the rest of the mission.
    void ShowKillCam();

    // The weapon.
    /// The zoom slider's value, 0 to 1.
    float CurrentZoom() const { return _currentZoom; }
    void ChangeZoomValue(float zoomLevel);
    // Relative to the current value and clamped by ChangeZoomValue: from 0.5, an amount of -0.2
    // gives 0.3, and from 0.1 it gives 0.
    void MoveZoomValue(float amount) { ChangeZoomValue(_currentZoom + amount); }
    // Also resets the display to a full clip, so for a partly used one call SetAmmoInfo
    // afterwards.
    void SetClipSize(int clipSize);
    void SetAmmoInfo(int clipCount);

    // Powerups.
    bool EnablePowerups() const { return _powerupGroup->IsActiveSelf(); }
    void SetEnablePowerups(bool enabled) { _powerupGroup->SetActive(enabled); }
    /// Points at that powerup's button and disables the others; null ends the tip.
    void ShowPowerupTip(const Player::Powerup::PowerupData* powerup);
    // Affects the button that holds this powerup; the comparison is by address.
    void SetPowerupExtra(const Player::Powerup::PowerupData* powerup, int extra);

    // The objective and the information boxes. Captions are text keys.
    void ShowObjective(const std::string& targetDesc);
    void ShowTarget(const std::string& targetDesc) { ShowObjective(targetDesc); }
    void ShowPhoto(engine::Material* photo, bool isProtect);
    void ShowLimit(const std::string& caption, const std::string& content);
    // Independent of the arena's hurt tip, which SetUserHurt controls.
    void SetShowBlood(bool shown) { _bloodyScreen->SetActive(shown); }
    // Asks whichever layout Info1Group picks, so callers needn't know which of the two is in use.
    bool ShowOnScreenInfo1() const { return Info1Group()->IsActiveSelf(); }
    void SetShowOnScreenInfo1(bool shown);
    std::string OnScreenInfoCaption() const;
    void SetOnScreenInfoCaption(const std::string& key);
    void SetOnScreenInfoContent(const std::string& text);
    void SetOnScreenValueTime(float secondsLeft);
    // Reads the _M group alone, unlike box 1, which goes through a helper to choose its layout.
    bool ShowOnScreenInfo2() const { return _screenInfo2Group_M->IsActiveSelf(); }
    void SetShowOnScreenInfo2(bool shown);
    std::string OnScreenInfo2Caption() const;
    void SetOnScreenInfo2Caption(const std::string& key);
    void SetOnScreenInfo2Content(const std::string& text);

    // The arena. The caller places and owns the markers that it is given.
    void UpdateUserHp(float curHp, float maxHp);
    // Repeated hits while the tip is up leave the blood where it is; a new edge is chosen once the
    // tip has been hidden.
    void SetUserHurt();
    void ShowPVPKillDownTip(PVPManBase* killer, PVPManBase* killed, int score);
    // Creates a new marker on each call, despite its name, so keep the result and don't call it
    // once a frame.
    engine::Ref<PVPKillerBlood> GetPVPKillerHpObj();
    engine::Ref<PVPKillerArrow> GetDirectionArrowObj();
    engine::Ref<PVPKillerName> GetPVPNameObj();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void ListenToPlayer();
    void HideIdleWidgets();
    void UpdateUI();
    void TakeSliderValue(float value);
    void UpdateZoomLevel(int zoomLevel);
    void OnAmmoChanged(int ammo);
    void OnHeadshot();
    void OnHeartshot();
    void OnStartReloading();
    void OnEndReloading();
    /// Box 1 has one layout for beside the objective line and one for standing alone.
    engine::Ref<engine::SceneObject> Info1Group() const;
    void CheckPVPHavePeople();
    void PlaceBloodOnAnEdge();
    // Shared by the three marker getters: it copies the template under _pvpContent at a scale of
    // 1.
    engine::Ref<engine::SceneObject> CreateArenaMarker(const engine::Ref<engine::SceneObject>& original);

    engine::Ref<HUDClip> _ammoClipLabel;
    engine::Ref<engine::SceneObject> _shootButton;
    engine::Ref<engine::SceneObject> _shootTouchButton;
    engine::Ref<engine::SceneObject> _focusButton;
    engine::Ref<engine::SceneObject> _recalibrateButton;
    engine::Ref<HUDMessages> _messages;
    engine::Ref<engine::SceneObject> _fade;
    engine::Ref<engine::SceneObject> _bloodyScreen;
    engine::Ref<HUDWarnings> _warnings;
    engine::Ref<engine::Label> _limitInfoCaption;
    engine::Ref<engine::Label> _limitInfoLabel;
    engine::Ref<engine::Label> _screenInfo1Caption;
    engine::Ref<engine::Label> _screenInfo1Label;
    engine::Ref<engine::SceneObject> _screenInfo1Group;
    engine::Ref<engine::Label> _screenInfo1Label_M;
    engine::Ref<engine::SceneObject> _screenInfo1Group_M;
    engine::Ref<engine::Label> _screenInfo2Caption;
    engine::Ref<engine::SceneObject> _screenInfo2Group;
    engine::Ref<engine::Label> _screenInfo2Caption_M;
    engine::Ref<engine::Label> _screenInfo2Label_M;
    engine::Ref<engine::SceneObject> _screenInfo2Group_M;
    std::vector<engine::Ref<engine::Label>> _zoomLabels;
    // The photo can be shown by this toolkit widget or by the canvas image below. SetBlockInput
    // accepts a picture in either.
    engine::Ref<engine::TextureWidget> _photo;
    engine::Ref<engine::CanvasRawImage> _photoImage;
    engine::Ref<engine::SceneObject> _photoGroup;
    engine::Ref<engine::SceneObject> _zoomSlider;
    engine::Ref<engine::CanvasSlider> _zoomSliderProgress;
    engine::Ref<engine::SceneObject> _pauseButton;
    engine::Ref<engine::SceneObject> _reloadButton;
    engine::Ref<engine::SceneObject> _powerupGroup;
    engine::Ref<engine::SceneObject> _touchControlsGroup;
    engine::Ref<engine::SceneObject> _touchAim;
    engine::Ref<engine::SceneObject> _objectContext;
    engine::Ref<engine::SceneObject> _objectiveLabelGroup;
    engine::Ref<engine::Label> _objectiveLabel;
    engine::Ref<engine::CanvasText> _objectiveLabelText;
    engine::Ref<KillBar> _killBar;
    engine::Ref<engine::SceneObject> _wantedTexture;
    engine::Ref<engine::SceneObject> _protectTexture;
    engine::Ref<OlympicLights> _olympicLights;
    engine::Ref<engine::SceneObject> _pvpContent;
    engine::Ref<FillProgressBar> _pvpUserHpBar;
    engine::Ref<engine::SceneObject> _pvpUserHurtTip;
    engine::Ref<engine::SceneObject> _pvpUserHurtBoodTF;
    engine::Ref<PVPKillDownTipControl> _pvpKillDownTip;
    engine::Ref<engine::SceneObject> _pvpScreenHavePeopleObj;
    // These three are originals for CreateArenaMarker, which copies them and leaves them
    // unchanged.
    engine::Ref<engine::SceneObject> _pvpKillerHpTemplate;
    engine::Ref<engine::SceneObject> _pvpArrowTemplate;
    engine::Ref<engine::SceneObject> _pvpNameTemplate;

    // True while the count differs from the clip size, an empty clip included. It starts false, so
    // reload presses are ignored until the first ammunition event.
    bool _canReload = false;
    // What the mission wants, kept apart from _blockZoom so that a temporary block doesn't lose
    // it.
    bool _zoomEnabled = true;
    bool _blockAim = false;
    bool _blockShoot = false;
    bool _blockZoom = false;
    // The latest value, whether it came from a slider or from ChangeZoomValue.
    float _currentZoom = 0;
    // The value last announced through ZoomChanged. It starts at 0, so a slider that first reports
    // 0 raises nothing.
    float _lastZoom = 0;
};

}  // namespace GameScreen
