#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

class LevelData;
class WeaponData;
class WeaponDownloadStatus;

namespace engine {
class ButtonBase;
class CanvasScrollRect;
class Element;
class TextFace;
class TextureFace;
}  // namespace engine

namespace Menu {

/// The canvas menus' strip of region cards: it remembers where a drag began and ended.
class ScrollViewControl : public engine::Component {
public:
    static void Reflect(engine::Type<ScrollViewControl>& type);

    engine::Event<int> SelectAction;

    void StartDrag() { beOnDraging = true; }
    void EndDrag();
    /// Brings entry `index` of `max` to the middle of the strip, unless it is there or a drag holds the strip.
    void SelectIndex(int index, int max);
    void ToSelectIndex(int index, int max);

protected:
    void OnWake() override;

private:
    void UpdateSelectIndex();
    /// The entry's offset, when the strip has such an entry.
    std::optional<float> OffsetOf(int index) const;

    engine::Ref<engine::CanvasScrollRect> _scrollRect;
    engine::Ref<engine::Element> _viewRectTF;
    engine::Ref<engine::SceneObject> _contentRectTF;
    engine::Vector2 _initContentPos{0};
    int selectIndex = 0;
    int maxNum = 0;
    bool beOnDraging = false;
};

/// The mission browser of the canvas map: the selection of the live map, shown with canvas widgets.
class MissionInfo : public engine::Component {
public:
    static void Reflect(engine::Type<MissionInfo>& type);

    engine::Event<> WillStartMission;

    void UpdateUI();
    engine::Ref<WeaponData> MissionWeapon() const;
    void NextRegion();
    void PreviousRegion();
    void NextMission();
    void PreviousMission();
    /// Starts nothing: on the canvas map only the panel's own start plays, the first city's furthest story mission.
    void TryStartMission() {}
    bool CheckUpgradeRecommended() const;
    void StartMission();

    bool AllowRegionChange() const { return _allowRegionChange; }
    void SetAllowRegionChange(bool allow);
    /// Nothing centres the cards for it; it acts as the live map's browser does.
    void OnRegionCenter(engine::Ref<engine::SceneObject> page);
    engine::Routine DoSpecOpsStart(engine::Ref<LevelData> level);

protected:
    void OnWake() override;
    void OnEnable() override { UpdateUI(); }
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowLevel(LevelData& level);

    engine::Ref<engine::TextFace> missionTitleLabel, missionDescriptionLabel, missionTypeLabelNumbers,
        missionRepetitionLabelNumbers;
    std::string _missionTypeNumberText, _missionRepetitionNumberFormat;
    engine::Ref<engine::SceneObject> _missionCompletedWidget;
    std::string _missionWinTimesText;
    engine::Ref<engine::ButtonBase> missionNextButton, missionPreviousButton;
    engine::Ref<engine::TextFace> missionEnergyCostLabel;
    engine::Ref<engine::SceneObject> _missionTypeInfo, _missionEmptyInfo, _regionLockedInfo, _dailyLockedInfo;
    engine::Ref<engine::TextFace> dailyLockedLabelNumbers, dailyLockedTimer;
    std::string _softCurrencyText;
    engine::Ref<engine::TextFace> softCurrencyRewardLabel;
    std::string _xpRewardText;
    engine::Ref<engine::TextFace> xpRewardLabel, regionNameLabel;
    engine::Ref<engine::ButtonBase> regionNextButton, regionPreviousButton;
    engine::Ref<ScrollViewControl> _regionScrollView;
    engine::Ref<engine::ButtonBase> missionStartButton;
    engine::Ref<WeaponDownloadStatus> _weaponDownloadStatus;
    engine::Ref<engine::SceneObject> _watchVideoButton;
    engine::Ref<engine::TextureFace> regionPreviewPortrait, regionUnlockPortrait;
    engine::Ref<engine::SceneObject> _topText;
    engine::Ref<engine::TextFace> labelTopText;
    bool _allowRegionChange = false;
    engine::Ref<WeaponData> _pendingDailyWeapon;
};

}  // namespace Menu
