/*
 * Draws the mission browser from a selection it doesn't own: MissionSelection and the profile's
 * region list hold it, the step methods move it, and UpdateUI reads it back. UpdateUI first hides
 * the information blocks and locks the start button, then opens what the selected region and level
 * call for. StartMission takes that button's interactable state as its permission, so the two
 * methods have to agree. ScrollViewControl keeps the card strip on the selected region, yields to
 * a drag, and reports through SelectAction the entry where the drag ended.
 */
#include "game/menus/canvas/map/MissionInfo.h"

#include <fmt/format.h>

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasScrollRect.h"
#include "engine/widgets/controls/ButtonBase.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/core/TextureFace.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/text/Markup.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Bundles.h"
#include "game/delivery/downloads/WeaponDownloadStatus.h"
#include "game/events/boost/DailyRewardBoostInterval.h"
#include "game/events/daily/DailyMission.h"
#include "game/events/special/SpecialMissionScene.h"
#include "game/menus/missions/MissionSelection.h"
#include "game/services/analytics/Analytics.h"

namespace Menu {

REGISTER_TYPE(ScrollViewControl);
REGISTER_TYPE(MissionInfo);

namespace {

UserSelf::RegionList& CanvasRegions() {
    return App::User()->Regions();
}

// Both overloads ignore an unset reference, so a layout may leave out a widget that is shown or
// hidden through them.
void ShowInfo(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowInfo(const engine::Ref<engine::TextFace>& label, bool shown) {
    if (label) label->GetElement().Object().SetActive(shown);
}

}  // namespace

void ScrollViewControl::Reflect(engine::Type<ScrollViewControl>& type) {
    type.Method("StartDrag", &ScrollViewControl::StartDrag).Method("EndDrag", &ScrollViewControl::EndDrag);
}

// Without a scroll rect the references stay null, and the later methods cope with that by moving
// nothing. The drag events are hooked up only when the strip has content.
void ScrollViewControl::OnWake() {
    _scrollRect = GetComponent<engine::CanvasScrollRect>();
    if (!_scrollRect) return;
    _viewRectTF = _scrollRect->Viewport();
    _contentRectTF = _scrollRect->Content();
    if (_contentRectTF) {
        _initContentPos = engine::Vector2(_contentRectTF->LocalPosition());
        _scrollRect->DragStarted.Add(this, &ScrollViewControl::StartDrag);
        _scrollRect->DragEnded.Add(this, &ScrollViewControl::EndDrag);
    }
}

// The flag has to drop before the index is reported: a SelectAction listener that calls
// SelectIndex would otherwise be turned away as if the drag still went on.
void ScrollViewControl::EndDrag() {
    beOnDraging = false;
    UpdateSelectIndex();
}

void ScrollViewControl::SelectIndex(int index, int max) {
    // Stored ahead of the early return because UpdateSelectIndex limits its result with it when
    // the drag ends. As selectIndex starts at 0, a first call for entry 0 scrolls nothing.
    maxNum = max;
    // A refresh while the player drags leaves the strip in the player's hands.
    if (beOnDraging || index == selectIndex) return;
    ToSelectIndex(index, max);
}

// Skips the checks of SelectIndex, so it moves the strip during a drag and also for the index
// already held.
void ScrollViewControl::ToSelectIndex(int index, int max) {
    selectIndex = index;
    maxNum = max;
    // A value from OffsetOf implies that _scrollRect is set, which is why it is used here without
    // its own check.
    if (const std::optional<float> offset = OffsetOf(index)) _scrollRect->SpringTo(*offset);
}

std::optional<float> ScrollViewControl::OffsetOf(int index) const {
    // With 5 cards the indices 0 to 4 have an offset, while -1 and 5 give none. The count is that
    // of the strip's children, not maxNum.
    if (!_scrollRect || !_scrollRect->Content() || index < 0 || index >= _scrollRect->Content()->ChildCount())
        return std::nullopt;
    return _scrollRect->WithinBounds(_scrollRect->OffsetCentering(_scrollRect->Content()->Child(index)));
}

void ScrollViewControl::UpdateSelectIndex() {
    // The entry that the drag left nearest the middle.
    const engine::Ref<engine::SceneObject> nearest =
        _scrollRect && _scrollRect->Content() ? _scrollRect->ChildNearest(_scrollRect->Offset()) : nullptr;
    // Children beyond the real entries are cut off: with maxNum 3, child 4 becomes min(4, 2) = 2.
    // With maxNum 0 the inner max turns -1 into 0. If no child is found, the old index stays and
    // is still reported.
    if (nearest) selectIndex = std::min(nearest->SiblingIndex(), std::max(maxNum - 1, 0));
    SelectAction(selectIndex);
}

void MissionInfo::Reflect(engine::Type<MissionInfo>& type) {
    using Self = MissionInfo;
    type.Field("missionTitleLabel", &Self::missionTitleLabel)
        .Field("missionDescriptionLabel", &Self::missionDescriptionLabel)
        .Field("missionTypeLabelNumbers", &Self::missionTypeLabelNumbers)
        .Field("missionRepetitionLabelNumbers", &Self::missionRepetitionLabelNumbers);
    type.Field("_missionTypeNumberText", &Self::_missionTypeNumberText)
        .Field("_missionRepetitionNumberFormat", &Self::_missionRepetitionNumberFormat)
        .Field("_missionCompletedWidget", &Self::_missionCompletedWidget)
        .Field("_missionWinTimesText", &Self::_missionWinTimesText);
    type.Field("missionNextButton", &Self::missionNextButton)
        .Field("missionPreviousButton", &Self::missionPreviousButton)
        .Field("missionEnergyCostLabel", &Self::missionEnergyCostLabel);
    type.Field("_missionTypeInfo", &Self::_missionTypeInfo)
        .Field("_missionEmptyInfo", &Self::_missionEmptyInfo)
        .Field("_regionLockedInfo", &Self::_regionLockedInfo)
        .Field("_dailyLockedInfo", &Self::_dailyLockedInfo);
    type.Field("dailyLockedLabelNumbers", &Self::dailyLockedLabelNumbers)
        .Field("dailyLockedTimer", &Self::dailyLockedTimer);
    type.Field("_softCurrencyText", &Self::_softCurrencyText)
        .Field("softCurrencyRewardLabel", &Self::softCurrencyRewardLabel)
        .Field("_xpRewardText", &Self::_xpRewardText)
        .Field("xpRewardLabel", &Self::xpRewardLabel);
    type.Field("regionNameLabel", &Self::regionNameLabel)
        .Field("regionNextButton", &Self::regionNextButton)
        .Field("regionPreviousButton", &Self::regionPreviousButton)
        .Field("_regionScrollView", &Self::_regionScrollView);
    type.Field("missionStartButton", &Self::missionStartButton)
        .Field("_weaponDownloadStatus", &Self::_weaponDownloadStatus)
        .Field("_watchVideoButton", &Self::_watchVideoButton);
    type.Field("regionPreviewPortrait", &Self::regionPreviewPortrait)
        .Field("regionUnlockPortrait", &Self::regionUnlockPortrait)
        .Field("_topText", &Self::_topText)
        .Field("labelTopText", &Self::labelTopText)
        .Field("_allowRegionChange", &Self::_allowRegionChange);
    type.Method("NextRegion", &Self::NextRegion).Method("PreviousRegion", &Self::PreviousRegion);
    type.Method("NextMission", &Self::NextMission).Method("PreviousMission", &Self::PreviousMission);
    type.Method("TryStartMission", &Self::TryStartMission).Method("StartMission", &Self::StartMission);
}

engine::Ref<WeaponData> MissionInfo::MissionWeapon() const {
    return MissionSelection::MissionWeapon();
}
// This and the three steps below move the shared selection and draw nothing themselves; the redraw
// is left to the callback registered in OnWake.
void MissionInfo::NextRegion() {
    MissionSelection::StepRegion(1);
}
void MissionInfo::PreviousRegion() {
    MissionSelection::StepRegion(-1);
}
void MissionInfo::NextMission() {
    MissionSelection::StepMission(1);
}
void MissionInfo::PreviousMission() {
    MissionSelection::StepMission(-1);
}
// The exchange stores the new value and hands back the old one, so setting the same value twice
// redraws once at most.
void MissionInfo::SetAllowRegionChange(bool allow) {
    if (std::exchange(_allowRegionChange, allow) != allow) UpdateUI();
}
void MissionInfo::OnRegionCenter(engine::Ref<engine::SceneObject> page) {
    MissionSelection::SelectCentredRegion(page);
}
bool MissionInfo::CheckUpgradeRecommended() const {
    return App::User()->IsUpgradeRecommended();
}

// Works from the region down to the level, and returns as soon as a state rules out play. Such a
// return leaves the start button locked and at most one information block open, so a new state has
// to fit in after the reset and before ShowLevel.
void MissionInfo::UpdateUI() {
    auto& regions = CanvasRegions();
    const auto region = regions.Selected();
    ShowInfo(_watchVideoButton, App::ShowVideoBonusOnMenu() && region->IsUnlocked());
    regionNameLabel->SetText(region->Title());
    // The zero-based position sets the arrows: among 3 regions, 0 allows just the next one, 1
    // allows both and 2 allows just the previous one.
    const int number = regions.IndexOf(&*region);
    regionNextButton->SetInteractable(number < regions.Count() - 1);
    regionPreviousButton->SetInteractable(number > 0);
    if (_regionScrollView) _regionScrollView->SelectIndex(number, regions.Count());

    for (const auto& info : {_missionTypeInfo, _missionEmptyInfo, _regionLockedInfo, _dailyLockedInfo}) {
        ShowInfo(info, false);
    }
    // Locked until a branch below allows play. Without this, the permission of the previously
    // selected level would carry over through the early returns, and StartMission would accept it.
    missionStartButton->SetInteractable(false);
    if (DailyRewardBoostInterval::ShouldShowEventDescription() && _topText) {
        _topText->SetActive(true);
        labelTopText->SetText(engine::Localization::Get("BoostEventDescription"));
    }
    regionPreviewPortrait->SetMainTexture(region->RegionPreviewPortrait());
    regionUnlockPortrait->SetMainTexture(region->RegionPreviewPortrait());
    // A locked region that is also empty shows none of the four blocks.
    if (!region->IsUnlocked()) return ShowInfo(_regionLockedInfo, !region->IsEmpty());
    const auto level = regions.SelectedLevel();
    if (!level) return ShowInfo(_missionEmptyInfo, true);

    if (level->IsDaily()) {
        const auto daily = App::GetDailyMission();
        // A missing daily mission is treated like one that can't be played yet; OnFrame then keeps
        // the timer of this block running.
        if (!daily || !daily->CanPlayDailyMission()) {
            ShowInfo(_dailyLockedInfo, true);
            // ShowLevel isn't reached on this path, so the block gets its own label text. The
            // number is that of the next win: after 2 wins it reads 3.
            dailyLockedLabelNumbers->SetText(engine::Localization::Format(
                _missionRepetitionNumberFormat, level->MapTitle(), level->NumberOfWins() + 1));
            return;
        }
        const auto weapon = daily->GenerateDailyMissionWeapon();
        // No weapon at all counts as ready. One that isn't ready is requested and remembered, and
        // the start button stays locked; OnFrame watches the remembered weapon and calls UpdateUI
        // again once it is ready.
        if (weapon && !weapon->IsReady()) {
            weapon->Request();
            if (_weaponDownloadStatus) _weaponDownloadStatus->SetSelectedWeapon(weapon);
            _pendingDailyWeapon = weapon;
        } else {
            missionStartButton->SetInteractable(true);
            if (_weaponDownloadStatus) _weaponDownloadStatus->SetSelectedWeapon(nullptr);
            _pendingDailyWeapon = nullptr;
        }
    } else {
        missionStartButton->SetInteractable(true);
        if (_weaponDownloadStatus) _weaponDownloadStatus->SetSelectedWeapon(nullptr);
    }
    // The cache check after this call must stay behind both branches above, since either may
    // already have unlocked the start button.
    ShowLevel(*level);
    // Readiness is not enough here: the region has to be in the cache.
    if (!region->IsCached()) missionStartButton->SetInteractable(false);
}

void MissionInfo::ShowLevel(LevelData& level) {
    const auto list = CanvasRegions().SelectedLevelList();
    int count = 0;
    // The call also writes the number of browsable levels into count. Index 0 of 3 allows only the
    // next button and 2 of 3 only the previous one; a negative index allows neither.
    const int index = MissionSelection::BrowsableIndex(level, &count);
    missionNextButton->SetInteractable(index >= 0 && index < count - 1);
    missionPreviousButton->SetInteractable(index > 0);
    // Picks which of the two labels gets its text; which of them is visible is settled further
    // down by numbered.
    if (MissionSelection::IsRepetitionLike(level)) {
        missionRepetitionLabelNumbers->SetText(level.MapTitle());
    } else {
        // Level numbers count from zero: number 4 in a list of 12 is passed on as 5 and 12.
        // Without a list the total is 0.
        missionTypeLabelNumbers->SetText(
            engine::Localization::Format(_missionTypeNumberText, level.Number() + 1, list ? list->Count() : 0));
    }
    missionTitleLabel->SetText(engine::StripMarkup(level.Title()));
    missionDescriptionLabel->SetText(engine::StripMarkup(level.BriefMenus()));
    missionEnergyCostLabel->SetText(fmt::format("{}", level.EnergyCost()));
    const RewardsData::Info reward = level.MissionReward();
    // The reward texts are written even when the amount is 0, but their labels are then hidden.
    softCurrencyRewardLabel->SetText(MissionSelection::RewardText(_softCurrencyText, reward.SoftCurrency()));
    ShowInfo(softCurrencyRewardLabel, reward.SoftCurrency() > 0);
    xpRewardLabel->SetText(engine::Localization::Format(_xpRewardText, reward.XP()));
    ShowInfo(xpRewardLabel, reward.XP() > 0);

    // Repetition and daily levels aren't browsed in sequence, so the step buttons disappear for
    // them, whatever interactable state they were given above.
    const bool numbered = !level.IsRepetition() && !level.IsDaily();
    missionNextButton->Object().SetActive(numbered);
    missionPreviousButton->Object().SetActive(numbered);
    ShowInfo(missionTypeLabelNumbers, numbered);
    ShowInfo(missionRepetitionLabelNumbers, !numbered);
    ShowInfo(_missionCompletedWidget, level.IsCompleted());
    ShowInfo(_missionTypeInfo, true);
}

// Selection and weapon are checked again here because they may have changed since UpdateUI
// unlocked the button. WillStartMission is raised after these checks and before the level or the
// special scene is opened, so its listeners run ahead of both.
void MissionInfo::StartMission() {
    if (!missionStartButton->IsInteractable()) return;
    const auto level = CanvasRegions().SelectedLevel();
    if (!level || MissionSelection::WeaponAwaitsDownload(*level)) return;
    if (App::User()->IsUpgradeRecommended()) Analytics::PressedStartMissionFromRecommended();
    WillStartMission();
    const bool special = level->LevelType() == LevelData::Type::Special;
    // A level that isn't special plays at once. A special one does so only when it is completed
    // and beUnlockAllLevel is off; an uncompleted one, or any special one with that switch on,
    // goes to the special mission scene instead.
    if (!special || (level->IsCompleted() && !TestController::Switches().beUnlockAllLevel)) {
        // Locked before the level is played, so that a second press ends at the first check of
        // this method.
        missionStartButton->SetInteractable(false);
        App::PlayLevel(level);
        return;
    }
    if (TestController::Switches().beNewSpecialMission) {
        if (const auto scene = SpecialMissionScene::Instance()) scene->ShowLevel(level);
    }
}

// Plays the level first and then keeps the routine alive until the next frame. It makes none of
// the checks of StartMission, so a caller has to have made them.
engine::Routine MissionInfo::DoSpecOpsStart(engine::Ref<LevelData> level) {
    App::PlayLevel(level);
    AWAIT(engine::NextFrame());
}

// These registrations last until OnDestroy, not OnDisable, so a disabled browser still redraws
// when the selection changes or a download is done.
void MissionInfo::OnWake() {
    MissionSelection::Listen(*this, [this] { UpdateUI(); });
    if (_weaponDownloadStatus) _weaponDownloadStatus->OnDownloadDone.Add(this, &MissionInfo::UpdateUI);
}

void MissionInfo::OnFrame() {
    // The countdown is refreshed only while its block is open. It needs both a validated clock and
    // a daily mission; otherwise the offline text takes its place.
    if (_dailyLockedInfo && _dailyLockedInfo->IsActiveSelf()) {
        const auto daily = App::GetDailyMission();
        dailyLockedTimer->SetText(AppDateTime::Validated() && daily
                                      ? engine::Localization::Format("MissionTypeDailyInfo", daily->FormatedTimeLeft())
                                      : engine::Localization::Get("OfflineNoEnergy"));
    }
    // UpdateUI drops the remembered weapon only on its playable daily path. Clearing it here as
    // well stops a ready weapon from causing a redraw each frame while some other level is
    // selected.
    if (_pendingDailyWeapon && _pendingDailyWeapon->IsReady()) {
        UpdateUI();
        _pendingDailyWeapon = nullptr;
    }
}

// Browsing can stop on a locked region, a state UpdateUI draws, so the shared selection is
// corrected when the browser closes.
void MissionInfo::OnDisable() {
    MissionSelection::SelectReachableRegion();
}

// Removes both registrations of OnWake, whose callbacks point at this object and must not outlive
// it.
void MissionInfo::OnDestroy() {
    MissionSelection::StopListening(*this);
    if (_weaponDownloadStatus) _weaponDownloadStatus->OnDownloadDone.RemoveAll(this);
}

}  // namespace Menu
