// What the director starts on each screen change, and the predicates that it reads of the profile.

#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/TestController.h"
#include "game/app/config/RemoteConfig.h"
#include "game/content/profile/Profile.h"
#include "game/events/daily/DailyBonus.h"
#include "game/events/daily/DailyBonusPopup.h"
#include "game/events/daily/DailyMission.h"
#include "game/events/gifts/HelpsToReachSecondCity.h"
#include "game/events/wanted/WantedControl.h"
#include "game/events/wanted/WantedPinTutorialInteractor.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/menus/arsenal/Upgrades.h"
#include "game/menus/map/MapMissionPinMostWanted.h"
#include "game/menus/map/MapPVPPin.h"
#include "game/offers/flow/TutorialPopups.h"
#include "game/ui/windows/DialogPopup.h"

namespace Menu {

namespace {

using Type = LevelData::Type;

// A test switch. With it on, the screens drop most of the guidance and treat its progress
// conditions as met.
bool SkipsGuide() {
    return TestController::Switches().beCancleGuide;
}

// An app-wide flag that swaps rules in several predicates below: having the money for a level can
// then stand in for having the weapon for it.
bool Aggressive() {
    return App::ShouldShowWantedAggressiveTutorials;
}

// Looked up again on each call, so no decision works from a copy kept here.
int GrindFlowType() {
    return RemoteConfig::GetOrDefault<TutorialPopups::MenuFlowConfig>("MenuFlow").GrindFlowType;
}

UserSelf::Profile& User() {
    return *App::User();
}

// Indexed and dereferenced without a test: the profile must hold at least one region before any
// screen decision runs.
RegionData& FirstRegion() {
    return *User().Regions()[0];
}

RegionData& TopRegion() {
    return *User().Regions().Top();
}

/// Of a list that may be shorter.
engine::Ref<LevelData> LevelAt(const LevelList& levels, int index) {
    // Just the upper end is tested, so the index must not be negative. Callers get null for a
    // missing level and have to allow for it.
    return index < levels.Count() ? levels[index] : nullptr;
}

bool IsCompleted(const engine::Ref<LevelData>& level) {
    return level && level->IsCompleted();
}

bool FirstRepetitionWon() {
    // Asks for a win instead of completion, so a single victory on the first repeatable mission is
    // enough.
    const auto level = LevelAt(FirstRegion().RepetitionLevels(), 0);
    return level && level->NumberOfWins() >= 1;
}

bool FirstSpecialCompleted() {
    return IsCompleted(LevelAt(FirstRegion().SpecialLevels(), 0));
}

/// The weapon's stats do not reach what that level recommends.
bool NeedsUpgradeFor(const engine::Ref<LevelData>& level, const WeaponData& weapon) {
    // A missing level gives false, which means that it never counts as a reason to upgrade.
    return level && level->HasRecommendedWeaponParams(weapon.UpgradedParams());
}

bool NextLevelsNeedUpgrades(const WeaponData& weapon) {
    // Both lines of missions must be out of reach. If the weapon suffices for either top level, or
    // either is missing, the player still has something to play and the answer is no.
    return NeedsUpgradeFor(TopRegion().NormalLevels().Top(), weapon) &&
           NeedsUpgradeFor(TopRegion().SpecialLevels().Top(), weapon);
}

bool CanAffordAnUpgrade(const WeaponData& weapon) {
    for (const auto& part : weapon.PartsUpgrades()) {
        const auto price = part->SoftCurrencyCost();
        // Parts without a coin price are passed over, and an exact match is enough: 300 coins buy
        // a part that costs 300.
        if (price && *price <= User().SoftCurrency()) return true;
    }
    return false;
}

void EquipFirstWeapon(UserSelf::Profile& user) {
    const engine::Ref<WeaponData> first = user.FirstWeapon();
    // The two steps test separately, so a weapon that is owned but not selected is just selected,
    // and a selection that already exists is kept.
    if (!first->Owned()) first->BuyApply(1);
    if (!user.SelectedWeapon() && user.CanSelectWeapon(first)) user.SetSelectedWeapon(first);
}

}  // namespace

// Read from the first region alone, with 0 when there is no top level. The thresholds in this file
// (3, 4, 7, 13, 20 and so on) are compared with this number, so it does not reflect work done in
// later regions.
int TutorialPopups::NormalProgress() {
    const auto top = FirstRegion().NormalLevels().Top();
    return top ? top->Number() : 0;
}

int TutorialPopups::SpecialProgress() {
    const auto top = FirstRegion().SpecialLevels().Top();
    return top ? top->Number() : 0;
}

bool TutorialPopups::CanNotifyArsenal() {
    return !User().ArsenalNotify() && SpecialProgress() > 0;
}

bool TutorialPopups::UpgradeRecommended() {
    const auto level = User().Regions().SelectedLevel();
    const auto weapon = User().SelectedWeapon();
    // Measured against the level now selected, not the top one, and not before the first region's
    // progress reaches 4.
    return level && weapon && NormalProgress() >= 4 && NeedsUpgradeFor(level, *weapon);
}

bool TutorialPopups::CanPlayFirstSpecOps() {
    const int progress = NormalProgress();
    // Three bands: below 5 the answer is no, from 10 on it is yes whatever the weapon, and from 5
    // to 9 the first special level decides. There the aggressive mode asks for the level's money,
    // the normal mode for a weapon better than its requirements.
    if (progress < 5) return false;
    if (progress > 9) return true;
    const auto first = LevelAt(FirstRegion().SpecialLevels(), 0);
    if (!first) return false;
    if (Aggressive()) return User().HasMoneyForLevel(first);
    const auto weapon = User().SelectedWeapon();
    return weapon && weapon->UpgradedParams().IsBetterThan(first->WeaponRequirements());
}

bool TutorialPopups::CanPlaySpecOps() {
    const auto weapon = User().SelectedWeapon();
    const auto level = TopRegion().SpecialLevels().Top();
    return weapon && level && weapon->UpgradedParams().IsBetterThan(level->WeaponRequirements());
}

bool TutorialPopups::HasCompletedAllNormalLevels() {
    return TopRegion().NormalLevels().IsAllCompleted();
}

bool TutorialPopups::HasCompletedAllSpecOps() {
    return TopRegion().SpecialLevels().IsAllCompleted();
}

bool TutorialPopups::ShouldSelectSpecOps() {
    if (!Aggressive()) return CanPlaySpecOps();
    // Has to come first: with everything won, the test for completed normal levels below would be
    // true and would select special operations with none left to win.
    if (HasCompletedAllSpecOps() && HasCompletedAllNormalLevels()) return false;
    const auto level = TopRegion().SpecialLevels().Top();
    return CanPlaySpecOps() || HasCompletedAllNormalLevels() || (level && User().HasMoneyForLevel(level));
}

bool TutorialPopups::ShouldPlayRepetition() {
    const auto weapon = User().SelectedWeapon();
    // Flow 1 rules the suggestion out. Otherwise the player must be stuck on both lines and unable
    // to pay for a single part, since one affordable upgrade would be the better way forward.
    return GrindFlowType() != 1 && weapon && NextLevelsNeedUpgrades(*weapon) && !CanAffordAnUpgrade(*weapon);
}

bool TutorialPopups::ShouldShowWantedTutorial() {
    const auto weapon = User().SelectedWeapon();
    // The same stuck-and-broke test as ShouldPlayRepetition, but opened by the aggressive flag
    // instead of the flow type, so both can hold on one visit.
    return Aggressive() && weapon && !CanAffordAnUpgrade(*weapon) && NextLevelsNeedUpgrades(*weapon);
}

bool TutorialPopups::HasMadeAnyUpgrade() {
    return User().HasMadeAnyUpgrade();
}

void TutorialPopups::OnScreenChanged(engine::Ref<Screen> screen) {
    // Without this a null screen would compare equal to a screen link that was left unset and run
    // its handler.
    if (!screen) return;
    if (screen == _homeScreen) return Show(_backButtonHint, false);
    if (screen == _hubScreen) return OnHubScreen();
    if (screen == _arsenalScreen) return OnArsenalScreen();
    if (screen == _missionsScreen) return OnMissionsScreen();
    if (screen == _upgradesScreen) return OnUpgradesScreen();
}

void TutorialPopups::OnHubScreen() {
    // Cleared before anything is decided, because the choice below may differ from that of the
    // last visit and several paths return early.
    for (const auto& hint : {_goMissionsHint, _goUpgradesHint, _moreCurrenciesHint, _backButtonHint, _goArsenalHint}) {
        Show(hint, false);
    }
    UserSelf::Profile& user = User();
    const bool skip = SkipsGuide();
    // Must precede the weapon test further down, which would otherwise send a player with the
    // guide off to the arsenal.
    if (skip && !user.SelectedWeapon()) EquipFirstWeapon(user);
    // While the menus are blocked the hub is left at once and the first region's top level is
    // started. If that level's region is not ready, home shows the loading progress for it.
    if (user.TutorialBlockMenuAccess()) {
        _control->GoBack();
        const engine::Ref<LevelData> level = FirstRegion().NormalLevels().Top();
        App::PlayLevel(level);
        if (!level->Region()->IsReadyLevel(level)) _home->SetLoadLevelProgress(true, level);
        return;
    }
    // The arsenal's own handler then takes over and starts BuyWeapon.
    if (!user.SelectedWeapon()) return _control->ShowScreen(_arsenalScreen);

    // The missions hint is the default and stays for progress up to 3 or with no repeatable
    // mission won. After that a recent loss with a too weak weapon points at upgrades, and a
    // playable but unfinished first special operation keeps the missions hint. In the remaining
    // case the arsenal is hinted once, or nothing is.
    engine::Ref<HintDisplay> hint = _goMissionsHint;
    if ((NormalProgress() > 3 || skip) && (FirstRepetitionWon() || skip)) {
        const auto level = user.Regions().SelectedLevel();
        if (UpgradeRecommended() && level && level->NumberOfRecentFails() >= 1 && !skip) {
            Show(_goUpgradesHint, true);
            hint = _moreCurrenciesHint;
        } else if (FirstSpecialCompleted() || !CanPlayFirstSpecOps() || skip) {
            // No hint is due here, but the hub's offer check still has to run before leaving.
            if (!CanNotifyArsenal() || skip) return CheckPushGiftByHub();
            hint = _goArsenalHint;
        }
    }
    Show(hint, true);
    CheckPushGiftByHub();
}

void TutorialPopups::OnArsenalScreen() {
    Show(_backButtonHint, false);
    // Opened ahead of the weapon test on purpose of order: BuyWeapon, started below, waits for
    // this popup to close before it speaks.
    if (_dailyBonusPopup && App::GetDailyBonus()->CanGetPrize()) _dailyBonusPopup->Show();
    if (User().SelectedWeapon()) {
        Show(_selectWeaponHint, false);
        Show(_buyWeaponHint, false);
        // Seeing the arsenal is what its hint asked for, so the hint is retired here.
        if (CanNotifyArsenal()) User().SetArsenalNotify(true);
        return;
    }
    // With the first weapon already picked, BuyWeapon can go straight to the buy hint.
    _arsenal->SetSelectedWeapon(User().FirstWeapon());
    StartRoutine(BuyWeapon());
}

void TutorialPopups::OnUpgradesScreen() {
    // The walkthrough is for a player who has never upgraded. When the visit follows from
    // BeTutorialUpdateByFail it is skipped, the clip is preselected below and no offer is made.
    if (!HasMadeAnyUpgrade() && !App::BeTutorialUpdateByFail) {
        StartRoutine(BuyUpgrades());
        return;
    }
    Show(_selectUpgradeHint, false);
    Show(_buyUpgradeHint, false);
    Show(_backButtonHint, false);
    if (App::BeTutorialUpdateByFail) {
        _upgrades->SetSelectedPartName("Clip");
    } else {
        CheckPopupByUpgrade();
    }
}

// Puts hints and pins into a known state, since they keep whatever the last visit left. It must
// run before the decisions, which then hide or show single objects on top of it.
void TutorialPopups::ResetMissionsScreen() {
    for (const auto& hint : {_startMissionHint, _normalMissionsHint, _specialMissionsHint, _energyHint,
                             _repetitionMissionsHint, _backButtonHint}) {
        Show(hint, false);
    }
    for (const auto& object : {_normalMissionsLocked, _hintRepetitionAggressive, _starterPackPin}) Show(object, false);
    Show(_specialMissionsPin, true);
    Show(_multiKillMissionsPin, true);
    const int progress = NormalProgress();
    // Stays hidden until the second special level is completed or progress passes 20, the same
    // condition under which MissionsNotices announces it.
    if (!IsCompleted(LevelAt(FirstRegion().SpecialLevels(), 1)) && progress <= 20) Show(_multiKillMissionsPin, false);
    // The daily pin is hidden here but not shown again; progress 14 is the first value that leaves
    // it alone.
    if (progress <= 13) Show(_dailyMissionsPin, false);
    for (const auto& pin : _investigationPins) {
        if (pin) pin->Object().SetActive(App::GetWantedControl()->WantedEnabled());
    }
    const bool arena = App::HasMapPVPTutorials() || TestController::Switches().beUnlockAllLevel ||
                       FirstRegion().SpecialLevels().IsAllCompleted();
    for (const auto& pin : _mapPVPPins) {
        if (!pin) continue;
        // Shown, never hidden here: one that the arena's announcement showed stays for the visit.
        if (arena) pin->Object().SetActive(true);
        pin->SetTutorialTip(false);
    }
}

void TutorialPopups::ChooseMissionsLevelType() {
    auto& regions = User().Regions();
    if (SkipsGuide()) {
        TopRegion().SetSelectedLevelType(Type::Normal);
        regions.SetSelectedLevelType(Type::Normal);
        // Regions left on a daily or repeatable selection go back to normal; those on special keep
        // it.
        for (const auto& region : regions) {
            const auto type = region->SelectedLevelType();
            if (type != Type::Normal && type != Type::Special) region->SetSelectedLevelType(Type::Normal);
        }
        return;
    }
    if (ShouldSelectSpecOps()) {
        TopRegion().SetSelectedLevelType(Type::Special);
    } else if (!(Aggressive() && HasCompletedAllNormalLevels() && HasCompletedAllSpecOps())) {
        const int flow = GrindFlowType();
        if (flow == 1 || flow == 2) TopRegion().SetSelectedLevelType(Type::Normal);
    }
    // Comes last because the branches above may leave an older daily selection standing, which may
    // no longer be playable.
    if (TopRegion().SelectedLevelType() == Type::Daily && !App::GetDailyMission()->CanPlayDailyMission()) {
        TopRegion().SetSelectedLevelType(Type::Normal);
    }
}

void TutorialPopups::ShowNotice(const std::string& key, std::function<void()> onShown) {
    StartRoutine(Notice(key, std::move(onShown)));
}

// Key and callback are taken by value: the wait can last many frames, long after the caller's
// arguments are gone.
engine::Routine TutorialPopups::Notice(std::string key, std::function<void()> onShown) {
    AWAIT(UntilMapInView());
    // Recorded after the wait and not before, so a notice whose map never came into view is not
    // marked as shown.
    onShown();
    _dialogPopup->SetInfo(key, true);
    _dialogPopup->Show();
}

// Runs from the most basic need to the least: reset, first tutorials, help for a stuck player,
// notices, follow-ups, suggestions, then the arena or an offer. A step that takes over the visit
// returns, so moving one changes which of them wins.
void TutorialPopups::OnMissionsScreen() {
    App::beTutorialMapPVP = false;
    ResetMissionsScreen();
    ChooseMissionsLevelType();
    const bool skip = SkipsGuide();
    const int progress = NormalProgress();
    if (!skip) {
        if (progress < 4) {
            Show(_missionsScreenTip, false);
            StartRoutine(NormalMission());
            return;
        }
        // Exactly 7, not 7 and above: a player at 8 without a repeatable win passes on to the
        // later steps. Up to 6 the repeatable pin is hidden instead.
        if (!FirstRepetitionWon() && progress == 7) {
            Show(_missionsScreenTip, false);
            StartRoutine(Aggressive() ? StartRepetitionMissionAggressiveTutorialProcess()
                                      : StartRepetitionMissionTutorialProcess());
            return;
        }
        if (progress <= 6) Show(_repetitionMissionsPin, false);
    }
    Show(_missionsScreenTip, true);
    if (_labelMissionsScreenTip) _labelMissionsScreenTip->SetText(engine::Localization::Get("MissionScreenText"));
    if (App::GetHelpsToReachSecondCity()->ShouldGivePrizesToReachSecondCity()) {
        StartRoutine(GivePrizeToPlaySpecialMission());
        return;
    }
    // False means that a tutorial or notice was started and the rest of the visit belongs to it.
    if (!MissionsNotices()) return;

    WantedPinTutorialInteractor& wanted = *App::GetWantedPinTutorialInteractor();
    if (wanted.JustShowedDialogAfterTryingToBuyCoins()) {
        // The flag is used up before the routine starts, so the hint follows the dialog once and
        // not on every later visit.
        wanted.SetJustShowedDialogAfterTryingToBuyCoins(false);
        StartRoutine(ShowRepetitionHintProcess());
    } else if (wanted.JustEnteredUpgradesWithoutMoney()) {
        wanted.SetJustEnteredUpgradesWithoutMoney(false);
        StartRoutine(EnteredUpgradesWithoutMoneyProcess());
    } else if (!skip) {
        if (!MissionsSuggestionsAndNotices()) return;
    }

    // From special progress 5 the arena is announced, as long as that has not been done. Otherwise
    // an offer is considered, but not over a popup that is already open.
    if (SpecialProgress() > 4 && !App::HasMapPVPTutorials()) {
        StartRoutine(MapPVPUnlocks());
    } else if (_control->PopupsWindowManager()->ActivePopupWindows().empty()) {
        CheckPushGiftByRegionLevel();
    }
}

bool TutorialPopups::MissionsNotices() {
    UserSelf::Profile& user = User();
    if (SkipsGuide()) {
        if (!user.RegionUnlockNotify()) return true;
        StartRoutine(NotifyRegionUnlocks());
        return false;
    }
    // The first special operation gates everything after it: it is introduced once playable, and
    // until then the tip text changes and both pins are hidden.
    if (!FirstSpecialCompleted()) {
        if (CanPlayFirstSpecOps()) {
            StartRoutine(SpecialMission());
            return false;
        }
        if (_labelMissionsScreenTip) _labelMissionsScreenTip->SetText(engine::Localization::Get("MissionScreenText2"));
        Show(_specialMissionsPin, false);
        Show(_multiKillMissionsPin, false);
        return true;
    }
    if (!user.MultiKillNotify()) {
        if (IsCompleted(LevelAt(FirstRegion().SpecialLevels(), 1)) || NormalProgress() > 20) {
            // The callback fetches the profile itself because it runs after the wait, when this
            // method and its local reference are gone.
            ShowNotice(_multiKillDialogText, [] { App::User()->SetMultiKillNotify(true); });
            return false;
        }
        // Returning here also holds back the region notice below until the multi-kill missions
        // have been announced.
        Show(_multiKillMissionsPin, false);
        return true;
    }
    if (user.RegionUnlockNotify()) {
        StartRoutine(NotifyRegionUnlocks());
        return false;
    }
    return true;
}

bool TutorialPopups::MissionsSuggestionsAndNotices() {
    UserSelf::Profile& user = User();
    // Changes the selection but starts nothing, so the notices below can still follow. The weapon
    // used here is non-null, as ShouldPlayRepetition requires one.
    if (ShouldPlayRepetition()) {
        RegionData& top = TopRegion();
        top.SetSelectedLevelType(Type::Repetition);
        const auto second = LevelAt(top.RepetitionLevels(), 1);
        const auto weapon = user.SelectedWeapon();
        // The second repeatable level is preferred when its pin is up and both recommendation
        // checks come back false, so the current weapon suits it. If the region has one level,
        // `second` is null and index 0 is chosen.
        const bool suitsSecond = _multiKillMissionsPin && _multiKillMissionsPin->IsActiveSelf() && second &&
                                 !second->HasRecommendedWeaponCategory(weapon->WeaponCategory()) &&
                                 !NeedsUpgradeFor(second, *weapon);
        if (top.RepetitionLevels().Count() > 0) top.SetSelectedRepetitionIndex(suitsSecond ? 1 : 0);
    }
    if (ShouldShowWantedTutorial()) {
        const bool seen = user.HasSeenWantedTutorialPopup();
        // The hint outlives the popup: seen with 1 wanted played still shows it, seen with 2 hides
        // it.
        Show(_hintRepetitionAggressive, !seen || user.NumberOfPlayedWanteds() < 2);
        if (!seen) {
            ShowNotice("WantedTutorialPopup", [] {
                App::User()->SetHasSeenWantedTutorialPopup(true);
                App::SaveGame();
            });
            return false;
        }
    }
    if (!user.SpecOpsNotify() && FirstSpecialCompleted() && CanPlaySpecOps()) {
        ShowNotice(_specOpsDialogText, [] { App::User()->SetSpecOpsNotify(true); });
        return false;
    }
    if (NormalProgress() < 14) {
        Show(_dailyMissionsPin, false);
    } else if (!user.DailyNotify()) {
        // While daily missions are disabled the pin is hidden and DailyNotify stays unset, so the
        // introduction still comes on a later visit once they are enabled.
        if (App::GetDailyMission()->DailyMissionsEnabled()) {
            StartRoutine(DailyMission());
            return false;
        }
        Show(_dailyMissionsPin, false);
    }
    return true;
}

}  // namespace Menu
