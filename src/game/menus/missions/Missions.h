#pragma once

#include <string>
#include <vector>

#include "game/ui/windows/Window.h"

class LevelData;
class RegionData;
class WeaponData;
class WeaponDownloadStatus;

namespace engine {
class ButtonBase;
class CenterOnChild;
class TextFace;
class TextureFace;
class Texture;
}  // namespace engine

namespace Menu {

class GetRewardPopup;
class PopupWindow;
class Region;
class SpecOpsPresentation;
class Upgrades;
class WeaponInfoRecommendedPopup;

/// The mission browser of the map, in which every play button of the menus ends. The selection lives in the
/// player's region list: this window shows it, steps through it, and starts the selected mission after its
/// checks of energy, weapon and download.
class Missions : public Window {
public:
    static void Reflect(engine::Type<Missions>& type);

    engine::Event<> WillStartMission;

    void UpdateUI();
    /// The weapon the selected mission will be played with.
    engine::Ref<WeaponData> MissionWeapon() const;

    void NextRegion() { StepRegion(1); }
    void PreviousRegion() { StepRegion(-1); }
    void NextMission() { StepMission(1); }
    void PreviousMission() { StepMission(-1); }

    /// The start button: energy, then the weapon's stats, then its download.
    void TryStartMission();
    bool CheckUpgradeRecommended();
    /// Starts without looking at energy or stats again.
    void StartMission();

    bool AllowRegionChange() const { return _allowRegionChange; }
    void SetAllowRegionChange(bool allow);

    /// The strip that introduces a special operation and celebrates its win.
    engine::Ref<SpecOpsPresentation> GetSpecOpsPresentation() const { return _specOpsPresentation; }

    void OnClickToWatchVideo();
    /// Wins the whole region; only offered with the quick-pass switch.
    void OnClickToRegionUnlock();
    void OnRegionCenter(engine::Ref<engine::SceneObject> page);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StepRegion(int step);
    void StepMission(int step);
    void ShowRegionPictures(const RegionData& region);
    void ShowDailyLevel(LevelData& level);
    void ShowLevel(LevelData& level);
    void ShowRewards(LevelData& level);
    void ShowDailyLockTimer();
    bool IsStartEnabled() const;
    void EnableStart(bool enabled);
    bool WeaponAwaitsDownload(LevelData& level) const;
    engine::Routine CenterOnSelection();
    engine::Routine SpecOpsStart(engine::Ref<LevelData> level);

    engine::Ref<engine::TextFace> _missionTitleLabel;
    engine::Ref<engine::TextFace> _missionDescriptionLabel;
    engine::Ref<engine::TextFace> _missionTypeLabelNumbers;
    engine::Ref<engine::TextFace> _missionRepetitionLabelNumbers;
    std::string _missionTypeNumberText;
    std::string _missionRepetitionNumberFormat;
    engine::Ref<engine::SceneObject> _missionCompletedWidget;
    std::string _missionWinTimesText;
    engine::Ref<engine::ButtonBase> _missionNextButton;
    engine::Ref<engine::ButtonBase> _missionPreviousButton;
    engine::Ref<engine::TextFace> _missionEnergyCostLabel;
    engine::Ref<engine::SceneObject> _missionTypeInfo;
    engine::Ref<engine::SceneObject> _missionEmptyInfo;
    engine::Ref<engine::SceneObject> _regionLockedInfo;
    engine::Ref<engine::SceneObject> _dailyLockedInfo;
    engine::Ref<engine::TextFace> _dailyLockedLabelNumbers;
    engine::Ref<engine::TextFace> _dailyLockedTimer;
    engine::Ref<WeaponInfoRecommendedPopup> _recommendedParamsPopup;
    engine::Ref<WeaponInfoRecommendedPopup> _requiredParamsPopup;
    engine::Ref<WeaponInfoRecommendedPopup> _oneLineParamsPopup;
    std::string _softCurrencyText;
    engine::Ref<engine::TextFace> _softCurrencyRewardLabel;
    std::string _xpRewardText;
    engine::Ref<engine::TextFace> _xpRewardLabel;
    engine::Ref<engine::TextFace> _regionNameLabel;
    engine::Ref<engine::ButtonBase> _regionNextButton;
    engine::Ref<engine::ButtonBase> _regionPreviousButton;
    engine::Ref<engine::CenterOnChild> _regionCenterChild;
    engine::Ref<Upgrades> _upgrades;
    engine::Ref<engine::ButtonBase> _missionStartButton;
    engine::Ref<SpecOpsPresentation> _specOpsPresentation;
    engine::Ref<PopupWindow> _waitDownloadPopup;
    engine::Ref<WeaponDownloadStatus> _weaponDownloadStatus;
    engine::Ref<engine::SceneObject> _watchVideoButton;
    engine::Ref<engine::TextureFace> _regionPreviewPortrait;
    engine::Ref<engine::TextureFace> _regionUnlockPortrait;
    engine::Ref<engine::SceneObject> _topText;
    engine::Ref<engine::TextFace> _labelTopText;
    engine::Ref<GetRewardPopup> _getRewardPop;

    std::vector<engine::Ref<Region>> _regions;
    bool _allowRegionChange = false;
    engine::Ref<WeaponData> _pendingDailyWeapon;
    engine::RoutineHandle _centering;
};

}  // namespace Menu
