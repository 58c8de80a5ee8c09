/*
 * Declares a window whose layout objects come in through reflection and whose remaining fields
 * cache what the last redraw or poll saw. The cached values let the per-frame code show the time
 * left and notice a change of stage without a full redraw.
 */
#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "game/content/levels/LevelData.h"
#include "game/ui/windows/Window.h"

class RegionData;
class RegionDownloadStatus;
class RifleView;
class TimeLimitedEventInteractor;
class TimeLimitedSubEventCell;
class TimeLimitedSubEventData;
class WeaponData;

namespace engine {
class ButtonBase;
class TextFace;
class TextureFace;
}  // namespace engine

namespace Menu {

class Arsenal;
class BuyWeaponThanks;
class Control;
class Missions;
class Screen;

/// The window of the running time-limited event: its picture and brief, the prize on the stand or a table of its
/// stages, the player's progress, the time left and the button that plays its mission. A redraw grants a won prize.
class TimeLimitedEventScreen : public Window {
public:
    static void Reflect(engine::Type<TimeLimitedEventScreen>& type);

    // Fetches and stores the interactor on first use.
    engine::Ref<TimeLimitedEventInteractor> Interactor();

    // More than drawing: it can change the player's weapons and save the game, through
    // HasFirstTimeFinished.
    void UpdateUI();
    void UpdateSubeventCells();
    void UpdateStartMissionButton();
    void UpdateRequirement();
    void DownloadRegion();
    void OnStartMissionPressed();
    // Needs no arguments because the redraw reads the event afresh.
    void OnEventChanged() { UpdateUI(); }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnWillShow() override;
    void OnWillDismiss() override;

private:
    void OnLevelWon(engine::Ref<RegionData> region, LevelData::Type type, engine::Ref<LevelData> level);
    void OnBundleReady(const std::string& name);
    // Shows the prize held in _weapon, so UpdateUI has to set that before starting it.
    engine::Routine ShowWeaponCongratulationsProcess();
    void OpenArsenalOn(engine::Ref<WeaponData> weapon);
    void ShowTimeLeft();

    // The references from here to _screenArsenal are registered in Reflect under these same names,
    // so a rename has to be made in both places.
    engine::Ref<engine::TextFace> timeLeftLabel;
    engine::Ref<engine::SceneObject> requirementNotMetIcon;
    engine::Ref<engine::SceneObject> requirementMetIcon;
    engine::Ref<engine::ButtonBase> startMissionButton;
    engine::Ref<engine::TextFace> currentMissionLabel;
    engine::Ref<RifleView> rifleView;
    engine::Ref<Missions> _mission;
    engine::Ref<engine::SceneObject> _customView;
    engine::Ref<BuyWeaponThanks> _weaponThanks;
    engine::Ref<engine::SceneObject> _completed;
    engine::Ref<engine::SceneObject> _contentGroup;
    engine::Ref<RegionDownloadStatus> _download;
    engine::Ref<engine::TextFace> _labelWeaponName;
    engine::Ref<engine::TextFace> _eventTitle;
    engine::Ref<engine::TextureFace> _missionTexture;
    engine::Ref<engine::TextFace> _missionBrief;
    engine::Ref<Screen> _timeLimitedScreen;
    engine::Ref<engine::TextFace> _labelRequirement;
    engine::Ref<engine::SceneObject> _groupRequirement;
    engine::Ref<engine::SceneObject> _subeventsTable;
    engine::Ref<engine::SceneObject> _singleEventObjects;
    // Matched by index with the event's authored list of stages.
    std::vector<engine::Ref<TimeLimitedSubEventCell>> _subeventCells;
    engine::Ref<Control> _control;
    engine::Ref<Arsenal> _arsenal;
    engine::Ref<Screen> _screenArsenal;

    engine::Ref<TimeLimitedEventInteractor> _interactor;
    // Refreshed by UpdateUI, not each frame; a new expiry reaches the countdown through
    // OnEventChanged.
    engine::DateTime _expireDate;
    engine::Ref<WeaponData> _weapon;
    // Points into the current event's own list of stages and is used just for comparing addresses.
    // Null until OnFrame first sees an event with several stages.
    const TimeLimitedSubEventData* _currentSubevent = nullptr;
    // Whether the event counted as expired at the last poll; it catches the end of the final
    // stage, where the pointer above does not change.
    bool _isExpired = false;
};

}  // namespace Menu
