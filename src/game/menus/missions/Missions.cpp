/*
 * Shows the region and mission selected in the player's region list and starts that mission once
 * its checks pass. UpdateUI is the hub: it reads the selection afresh and repaints, whether called
 * by the window's own events, a finished download or the callback given to MissionSelection,
 * through which steps and strip centring change the selection. It also decides whether the start
 * button is interactable, and both TryStartMission and StartMission refuse while it is not.
 * TryStartMission runs the full checks before StartMission, which plays the level at once or
 * presents a special operation first. Subscriptions made in OnWake end in OnDestroy, and those
 * begun by OnEnable end in OnDisable.
 */
#include "game/menus/missions/Missions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ButtonBase.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/core/TextureFace.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/text/Markup.h"
#include "engine/widgets/toolkit/CenterOnChild.h"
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
#include "game/events/tournament/TournamentBuyEnergy.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/menus/arsenal/Upgrades.h"
#include "game/menus/arsenal/stats/WeaponInfoRecommendedPopup.h"
#include "game/menus/map/Region.h"
#include "game/menus/missions/MissionSelection.h"
#include "game/menus/missions/SpecOpsPresentation.h"
#include "game/offers/ADControl.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/popups/NotEnoughEnergy.h"
#include "game/ui/bars/TipsManager.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(Missions);

namespace {

// Lent to the region strip by CenterOnSelection for the opening move only; the strip's own
// strength is put back a frame later.
constexpr float SnappingStrength = 999;

// Looked up on each call instead of being kept in a member, so the window holds no reference to a
// user's list. A user must exist, as the result is dereferenced unchecked.
UserSelf::RegionList& MapRegions() {
    return App::User()->Regions();
}

// The widgets passed here are optional: a null reference is skipped, so a layout may leave parts
// out.
void ShowMissionPart(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the whole object carrying the label's element, not just its text.
void ShowMissionPart(const engine::Ref<engine::TextFace>& label, bool shown) {
    if (label) label->GetElement().Object().SetActive(shown);
}

void DismissStats(const engine::Ref<WeaponInfoRecommendedPopup>& popup) {
    if (popup) popup->Dismiss();
}

void ShowStats(const engine::Ref<WeaponInfoRecommendedPopup>& popup) {
    if (popup) popup->Show();
}

// Null when there is no panel control, so callers must test the result before using it.
engine::Ref<NotEnoughEnergy> EnergyPopup() {
    const auto panels = PanelControl::Instance();
    return panels ? panels->_notEnouthEnergy.Get() : nullptr;
}

void DismissEnergyPopup() {
    if (const auto popup = EnergyPopup()) popup->Dismiss();
}

}  // namespace

// Names are registered as strings, so renaming a member does not rename its entry. _regions,
// _pendingDailyWeapon and _centering are left out because OnWake, ShowDailyLevel and OnEnable fill
// them at run time.
void Missions::Reflect(engine::Type<Missions>& type) {
    using Self = Missions;
    type.Base<Window>();
    type.Field("_missionTitleLabel", &Self::_missionTitleLabel)
        .Field("_missionDescriptionLabel", &Self::_missionDescriptionLabel);
    type.Field("_missionTypeLabelNumbers", &Self::_missionTypeLabelNumbers)
        .Field("_missionRepetitionLabelNumbers", &Self::_missionRepetitionLabelNumbers);
    type.Field("_missionTypeNumberText", &Self::_missionTypeNumberText)
        .Field("_missionRepetitionNumberFormat", &Self::_missionRepetitionNumberFormat);
    type.Field("_missionCompletedWidget", &Self::_missionCompletedWidget)
        .Field("_missionWinTimesText", &Self::_missionWinTimesText);
    type.Field("_missionNextButton", &Self::_missionNextButton)
        .Field("_missionPreviousButton", &Self::_missionPreviousButton);
    type.Field("_missionEnergyCostLabel", &Self::_missionEnergyCostLabel);
    type.Field("_missionTypeInfo", &Self::_missionTypeInfo).Field("_missionEmptyInfo", &Self::_missionEmptyInfo);
    type.Field("_regionLockedInfo", &Self::_regionLockedInfo).Field("_dailyLockedInfo", &Self::_dailyLockedInfo);
    type.Field("_dailyLockedLabelNumbers", &Self::_dailyLockedLabelNumbers)
        .Field("_dailyLockedTimer", &Self::_dailyLockedTimer);
    type.Field("_recommendedParamsPopup", &Self::_recommendedParamsPopup)
        .Field("_requiredParamsPopup", &Self::_requiredParamsPopup)
        .Field("_oneLineParamsPopup", &Self::_oneLineParamsPopup);
    type.Field("_softCurrencyText", &Self::_softCurrencyText)
        .Field("_softCurrencyRewardLabel", &Self::_softCurrencyRewardLabel);
    type.Field("_xpRewardText", &Self::_xpRewardText).Field("_xpRewardLabel", &Self::_xpRewardLabel);
    type.Field("_regionNameLabel", &Self::_regionNameLabel)
        .Field("_regionNextButton", &Self::_regionNextButton)
        .Field("_regionPreviousButton", &Self::_regionPreviousButton);
    type.Field("_regionCenterChild", &Self::_regionCenterChild).Field("_upgrades", &Self::_upgrades);
    type.Field("_missionStartButton", &Self::_missionStartButton)
        .Field("_specOpsPresentation", &Self::_specOpsPresentation);
    type.Field("_waitDownloadPopup", &Self::_waitDownloadPopup)
        .Field("_weaponDownloadStatus", &Self::_weaponDownloadStatus);
    type.Field("_watchVideoButton", &Self::_watchVideoButton)
        .Field("_regionPreviewPortrait", &Self::_regionPreviewPortrait)
        .Field("_regionUnlockPortrait", &Self::_regionUnlockPortrait);
    type.Field("_topText", &Self::_topText).Field("_labelTopText", &Self::_labelTopText);
    type.Field("_getRewardPop", &Self::_getRewardPop).Field("_allowRegionChange", &Self::_allowRegionChange);
    type.Method("UpdateUI", &Self::UpdateUI)
        .Method("NextRegion", &Self::NextRegion)
        .Method("PreviousRegion", &Self::PreviousRegion);
    type.Method("NextMission", &Self::NextMission).Method("PreviousMission", &Self::PreviousMission);
    type.Method("TryStartMission", &Self::TryStartMission).Method("StartMission", &Self::StartMission);
    type.Method("OnClickToWatchVideo", &Self::OnClickToWatchVideo)
        .Method("OnClickToRegionUnlock", &Self::OnClickToRegionUnlock);
}

engine::Ref<WeaponData> Missions::MissionWeapon() const {
    return MissionSelection::MissionWeapon();
}

// std::exchange stores the new value and returns the old one, so a repaint happens only on a real
// change, and UpdateUI already sees the new value. Passing true twice repaints once at most.
void Missions::SetAllowRegionChange(bool allow) {
    if (std::exchange(_allowRegionChange, allow) != allow) UpdateUI();
}

// The button itself is the record of whether a start is allowed; no separate flag exists that
// could disagree with it.
bool Missions::IsStartEnabled() const {
    return _missionStartButton->IsInteractable();
}

void Missions::EnableStart(bool enabled) {
    _missionStartButton->SetInteractable(enabled);
}

void Missions::ShowRegionPictures(const RegionData& region) {
    for (const auto& picture : {_regionPreviewPortrait, _regionUnlockPortrait}) {
        if (picture) picture->SetMainTexture(region.RegionPreviewPortrait());
    }
}

// Hides the alternatives first, then shows the parts that fit the selection. A locked region, a
// region without a selected level and a locked daily mission each leave early, with the start
// button still off. The region list must have a selected region, since it is used without a null
// test.
void Missions::UpdateUI() {
    auto& regions = MapRegions();
    const auto region = regions.Selected();
    ShowMissionPart(_watchVideoButton, region->IsUnlocked());

    _regionNameLabel->SetText(region->Title());
    // Indices start at 0, and the ends do not wrap. With 4 regions, index 3 turns the next button
    // off (3 < 3 fails) and leaves the previous one on; index 0 does the reverse.
    const int number = regions.IndexOf(&*region);
    _regionNextButton->SetInteractable(number < regions.Count() - 1);
    _regionPreviousButton->SetInteractable(number > 0);
    // Pages are matched by the region they carry, not by position. If none matches, the strip
    // stays where it is.
    const auto page = std::find_if(_regions.begin(), _regions.end(),
                                   [&](const engine::Ref<Region>& page) { return page->Data() == region; });
    if (page != _regions.end() && _regionCenterChild) _regionCenterChild->CenterOn(&(*page)->Object());

    // These four panels are alternatives, so all are cleared before one is chosen; otherwise the
    // panel of the previous selection could stay beside the new one.
    for (const auto& info : {_missionTypeInfo, _missionEmptyInfo, _regionLockedInfo, _dailyLockedInfo}) {
        ShowMissionPart(info, false);
    }
    // Off until a branch below earns it, which is what lets the early returns leave without
    // touching the button.
    EnableStart(false);
    if (DailyRewardBoostInterval::ShouldShowEventDescription() && _topText) {
        _topText->SetActive(true);
        _labelTopText->SetText(engine::Localization::Get("BoostEventDescription"));
    }

    if (!region->IsUnlocked()) {
        // A locked region that is also empty gets no lock panel, only its pictures.
        ShowMissionPart(_regionLockedInfo, !region->IsEmpty());
        ShowRegionPictures(*region);
        return;
    }
    const auto level = regions.SelectedLevel();
    if (!level) return ShowMissionPart(_missionEmptyInfo, true);
    ShowRegionPictures(*region);

    if (level->IsDaily()) {
        ShowDailyLevel(*level);
        // The locked panel's active state serves as the result of ShowDailyLevel. Going on would
        // let ShowLevel open the mission panel beside it.
        if (_dailyLockedInfo && _dailyLockedInfo->IsActiveSelf()) return;
    } else {
        EnableStart(true);
        // Clears a daily weapon that an earlier selection may have left in the download status.
        if (_weaponDownloadStatus) _weaponDownloadStatus->SetSelectedWeapon(nullptr);
    }
    ShowLevel(*level);
    // Must follow the branches above, because it overrules a start they enabled. Being either
    // cached or ready is enough for the region to keep the button on.
    if (!region->IsCached() && !region->IsReady()) EnableStart(false);
}

// Ends in one of three states: locked, with a countdown; playable; or waiting for the weapon.
// While waiting, the start button keeps the off state set by UpdateUI, yet the mission is still
// shown.
void Missions::ShowDailyLevel(LevelData& level) {
    const auto daily = App::GetDailyMission();
    if (!daily || !daily->CanPlayDailyMission()) {
        ShowMissionPart(_dailyLockedInfo, true);
        // The number shown is one above the wins so far: after 4 wins the label is given 5.
        _dailyLockedLabelNumbers->SetText(
            engine::Localization::Format(_missionRepetitionNumberFormat, level.MapTitle(), level.NumberOfWins() + 1));
        ShowDailyLockTimer();
        return;
    }
    const auto weapon = daily->GenerateDailyMissionWeapon();
    // No weapon at all counts as nothing to wait for, so the mission can start.
    if (!weapon || weapon->IsReady()) {
        EnableStart(true);
        if (_weaponDownloadStatus) _weaponDownloadStatus->SetSelectedWeapon(nullptr);
        _pendingDailyWeapon = nullptr;
        return;
    }
    weapon->Request();
    if (_weaponDownloadStatus) _weaponDownloadStatus->SetSelectedWeapon(weapon);
    // OnFrame polls this weapon and repaints once it is ready, which brings control back here to
    // enable the start.
    _pendingDailyWeapon = weapon;
}

// Called once when the panel opens and then by OnFrame while it stays active, so the remaining
// time keeps moving. Without validated time or a daily mission there is no trustworthy countdown,
// and the offline text takes its place.
void Missions::ShowDailyLockTimer() {
    const auto daily = App::GetDailyMission();
    _dailyLockedTimer->SetText(AppDateTime::Validated() && daily
                                   ? engine::Localization::Format("MissionTypeDailyInfo", daily->FormatedTimeLeft())
                                   : engine::Localization::Get("OfflineNoEnergy"));
}

void Missions::ShowLevel(LevelData& level) {
    auto& regions = MapRegions();
    const auto list = regions.SelectedLevelList();
    int count = 0;
    // The index and count come from the same call, so the arrows follow the browsable missions.
    // With 3 of them, index 2 disables next (2 < 2 fails) and keeps previous; a negative index
    // disables both.
    const int index = MissionSelection::BrowsableIndex(level, &count);
    _missionNextButton->SetInteractable(index >= 0 && index < count - 1);
    _missionPreviousButton->SetInteractable(index > 0);
    if (MissionSelection::IsRepetitionLike(level)) {
        _missionRepetitionLabelNumbers->SetText(level.MapTitle());
    } else {
        // Level numbers start at 0, so number 0 in a list of 10 is shown as 1 with a total of 10.
        // A missing list gives a total of 0.
        _missionTypeLabelNumbers->SetText(
            engine::Localization::Format(_missionTypeNumberText, level.Number() + 1, list ? list->Count() : 0));
    }
    _missionTitleLabel->SetText(engine::StripMarkup(level.Title()));
    _missionDescriptionLabel->SetText(engine::StripMarkup(level.BriefMenus()));
    _missionEnergyCostLabel->SetText(fmt::format("{}", level.EnergyCost()));
    ShowRewards(level);

    // Repetition and daily missions have no place in the numbered sequence, so their arrows are
    // hidden altogether instead of only being disabled.
    const bool numbered = !level.IsRepetition() && !level.IsDaily();
    _missionNextButton->Object().SetActive(numbered);
    _missionPreviousButton->Object().SetActive(numbered);
    ShowMissionPart(_missionTypeLabelNumbers, numbered);
    ShowMissionPart(_missionRepetitionLabelNumbers, !numbered);
    ShowMissionPart(_missionCompletedWidget, level.IsCompleted());
    ShowMissionPart(_missionTypeInfo, true);
    ShowMissionPart(_missionEmptyInfo, false);
    ShowMissionPart(_regionLockedInfo, false);
}

// The reward is read once, so each text and its visibility rest on the same figures. A reward of 0
// soft currency and 50 XP shows the XP label alone.
void Missions::ShowRewards(LevelData& level) {
    const RewardsData::Info reward = level.MissionReward();
    _softCurrencyRewardLabel->SetText(MissionSelection::RewardText(_softCurrencyText, reward.SoftCurrency()));
    ShowMissionPart(_softCurrencyRewardLabel, reward.SoftCurrency() > 0);
    _xpRewardLabel->SetText(engine::Localization::Format(_xpRewardText, reward.XP()));
    ShowMissionPart(_xpRewardLabel, reward.XP() > 0);
}

// No repaint is asked for here; that is left to the callback registered in OnWake.
void Missions::StepRegion(int step) {
    MissionSelection::StepRegion(step);
}

void Missions::StepMission(int step) {
    // The tutorial flag holds the mission selection in place, while regions can still be stepped.
    if (!App::beTutorialMapPVP) MissionSelection::StepMission(step);
}

// The reverse of what UpdateUI does: there the strip follows the selection, here the selection
// follows the strip. It is bound only after the opening move made by CenterOnSelection.
void Missions::OnRegionCenter(engine::Ref<engine::SceneObject> page) {
    MissionSelection::SelectCentredRegion(page);
}

bool Missions::WeaponAwaitsDownload(LevelData& level) const {
    return MissionSelection::WeaponAwaitsDownload(level);
}

// Each failed check opens its own popup and returns, so StartMission is reached only when all have
// passed.
void Missions::TryStartMission() {
    if (!IsStartEnabled() || App::beTutorialMapPVP) return;
    const auto profile = App::User();
    const auto level = MapRegions().SelectedLevel();
    if (!level) return;
    // Having exactly the cost is enough in both branches: at a cost of 5, an energy of 5 passes
    // and 4 stops.
    if (level->IsTournament()) {
        // A tournament level spends tournament energy alone, and is refilled from its own window.
        if (App::GetTournamentManager()->TournamentEnergy() < level->EnergyCost()) {
            if (const auto panels = PanelControl::Instance(); panels && panels->_tournamentBuyEnergy)
                panels->_tournamentBuyEnergy->Show();
            return;
        }
    } else if (profile->Energy() < level->EnergyCost()) {
        if (const auto popup = EnergyPopup()) popup->Show(false, 0);
        return;
    }
    // Tested before the recommended case, so the stricter popup wins when both apply. Of the three
    // stats popups one is shown and the other two are dismissed, with the one-line popup standing
    // in for either kind when the flag is set.
    if (profile->IsUpgradeRequired()) {
        DismissEnergyPopup();
        DismissStats(_recommendedParamsPopup);
        if (App::ShouldShowAggressiveUpgradesPopup) {
            ShowStats(_oneLineParamsPopup);
            DismissStats(_requiredParamsPopup);
        } else {
            ShowStats(_requiredParamsPopup);
            DismissStats(_oneLineParamsPopup);
        }
        return;
    }
    if (profile->IsUpgradeRecommended()) {
        CheckUpgradeRecommended();
        return;
    }
    // Asks for the weapon and gives up this attempt. Nothing here resumes the start after the
    // download, so the player has to press again.
    if (WeaponAwaitsDownload(*level)) {
        MissionWeapon()->Request();
        if (_waitDownloadPopup) _waitDownloadPopup->Show();
        return;
    }
    DismissEnergyPopup();
    StartMission();
}

// The flag alone picks the popup; the result tells the caller whether an upgrade is recommended.
// TryStartMission ignores it, having just made the same test.
bool Missions::CheckUpgradeRecommended() {
    DismissEnergyPopup();
    DismissStats(_requiredParamsPopup);
    if (App::ShouldShowAggressiveUpgradesPopup) {
        ShowStats(_oneLineParamsPopup);
        DismissStats(_recommendedParamsPopup);
    } else {
        DismissStats(_oneLineParamsPopup);
        ShowStats(_recommendedParamsPopup);
    }
    return App::User()->IsUpgradeRecommended();
}

// Can be called without TryStartMission, so it repeats the tests of the button, the level and the
// download.
void Missions::StartMission() {
    if (!IsStartEnabled()) return;
    const auto level = MapRegions().SelectedLevel();
    if (!level) return;
    // TryStartMission returns at a recommended upgrade before it reaches its own download test, so
    // a start that goes on from there is first checked here.
    if (WeaponAwaitsDownload(*level)) {
        if (_waitDownloadPopup) _waitDownloadPopup->Show();
        return;
    }
    DismissStats(_recommendedParamsPopup);
    DismissStats(_requiredParamsPopup);
    // TryStartMission does not pass a recommended upgrade, so finding one here means the start
    // came by another way.
    if (App::User()->IsUpgradeRecommended()) Analytics::PressedStartMissionFromRecommended();
    // Raised after the last refusal in this method and before the paths split, so listeners hear
    // of direct, scene and strip starts alike.
    WillStartMission();

    const bool special = level->LevelType() == LevelData::Type::Special;
    // A completed special operation skips its presentation. With beUnlockAllLevel on, completion
    // does not count and the presentation runs again.
    const bool replay = level->IsCompleted() && !TestController::Switches().beUnlockAllLevel;
    if (!special || replay) {
        // Turned off before the level is played, so that a second press is refused by
        // IsStartEnabled.
        EnableStart(false);
        App::PlayLevel(level);
        return;
    }
    // With this switch on, the special scene takes over and PlayLevel is not called from here.
    if (TestController::Switches().beNewSpecialMission) {
        if (const auto scene = SpecialMissionScene::Instance()) scene->ShowLevel(level);
        return;
    }
    StartRoutine(SpecOpsStart(level));
}

// The level is taken by value, so the routine keeps its own reference over many frames and plays
// the level it was started with, even if the selection moves meanwhile. ShowStart marks the strip
// as running before it returns, so the wait does not end at once; OnContinue ends it.
engine::Routine Missions::SpecOpsStart(engine::Ref<LevelData> level) {
    _specOpsPresentation->ShowStart(*level);
    while (_specOpsPresentation->Running()) AWAIT(engine::NextFrame());
    App::PlayLevel(level);
}

void Missions::OnClickToWatchVideo() {
    // The callback may run after this method has returned, so it carries a reference of its own
    // instead of relying on a bare pointer.
    const engine::Ref<Missions> self = this;
    ADControl::instance()->SetControlWatchVideo(
        WatchVideoType::封面钻石, WatchVideoSite::关卡地图, false,
        engine::Callback<bool>(this,
                               [self](bool success) {
                                   if (!success || !self->_getRewardPop) return;
                                   self->_getRewardPop->Show(
                                       ADControl::instance()->GetWatchVideoReward(WatchVideoType::封面钻石), {}, true);
                               }),
        false, true);
}

// Acts only on an unlocked region that still has special levels to complete. The window is not
// repainted afterwards; the last tip tells the player to leave the mission screen and come back.
void Missions::OnClickToRegionUnlock() {
    const auto region = MapRegions().Selected();
    if (!region->IsUnlocked()) return TipsManager::ShowTips("本章节未解锁，请通关上个章节");
    if (region->SpecialLevels().IsAllCompleted()) return TipsManager::ShowTips("已通过本章节");
    region->UnlockRegion();
    TipsManager::ShowTips("通过本章节,请退出关卡界面重新进入");
}

void Missions::OnWake() {
    Window::OnWake();
    // Stays registered while the window is disabled. The callback holds a plain pointer to the
    // window, so OnDestroy has to remove it.
    MissionSelection::Listen(*this, [this] { UpdateUI(); });
    if (_weaponDownloadStatus) _weaponDownloadStatus->OnDownloadDone.Add(this, &Missions::UpdateUI);
    if (_regionCenterChild) {
        // Gathered once and searched later by UpdateUI and CenterOnSelection; inactive pages are
        // included so that their regions can be found too.
        _regions = _regionCenterChild->Object().GetComponentsInChildren<Region>(engine::Inactive::Include);
    }
}

void Missions::OnEnable() {
    UpdateUI();
    if (_upgrades) _upgrades->SetShowMissionRecommended(true);
    // The handle is kept so that OnDisable can stop the routine partway.
    _centering = StartRoutine(CenterOnSelection());
}

// Brings the strip to the selected region with a borrowed spring strength, waits a frame, then
// restores the strength.
engine::Routine Missions::CenterOnSelection() {
    AWAIT(engine::NextFrame());
    if (!_regionCenterChild) co_return;
    const auto region = MapRegions().Selected();
    for (const auto& page : _regions) {
        if (page->Data() != region) continue;
        const float spring = _regionCenterChild->SpringStrength();
        _regionCenterChild->SetSpringStrength(SnappingStrength);
        _regionCenterChild->CenterOn(&page->Object());
        AWAIT(engine::NextFrame());
        _regionCenterChild->SetSpringStrength(spring);
        break;
    }
    // Subscribed last, so the opening move is not taken for a choice of region. It stands outside
    // the loop and so happens even when no page matched.
    _regionCenterChild->Centered.Add(this, &Missions::OnRegionCenter);
}

void Missions::OnFrame() {
    if (_dailyLockedInfo && _dailyLockedInfo->IsActiveSelf()) ShowDailyLockTimer();
    // The repaint finds the weapon ready and enables the start button, ending the wait begun in
    // ShowDailyLevel.
    if (_pendingDailyWeapon && _pendingDailyWeapon->IsReady()) {
        UpdateUI();
        _pendingDailyWeapon = nullptr;
    }
}

void Missions::OnDisable() {
    // Stopped before the handlers are removed; a routine still waiting could otherwise subscribe
    // again after the removal.
    _centering.Stop();
    if (_regionCenterChild) _regionCenterChild->Centered.RemoveAll(this);
    MissionSelection::SelectReachableRegion();
    Window::OnDisable();
}

// Undoes the two subscriptions of OnWake, which outlast any disabling of the window.
void Missions::OnDestroy() {
    MissionSelection::StopListening(*this);
    if (_weaponDownloadStatus) _weaponDownloadStatus->OnDownloadDone.RemoveAll(this);
}

}  // namespace Menu
