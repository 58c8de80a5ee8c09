/*
 * Decides which popups surround a mission: the weapon notice before it, and the offers,
 * celebrations and dialogs after a win or a loss. After a win, one routine locks the win screen's
 * buttons and goes through the popups in a fixed order. After a loss, a chain of methods is tried
 * until one returns true. PushControl is asked before a paced offer and told after it, under the
 * selected region, level and level type. The popups are shared objects fetched from the screen
 * manager, so the button dialog's handlers are taken off again when it is answered or replaced.
 */
#include "game/mission/popups/MissionPopups.h"

#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/levels/LevelData.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/profile/RegionList.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/events/daily/DailyMissionWeaponOffer.h"
#include "game/events/daily/DailyMissionWeaponPopup.h"
#include "game/hud/endgame/HeadshotRewardBoost.h"
#include "game/hud/endgame/LevelUp.h"
#include "game/hud/endgame/LostMission.h"
#include "game/hud/endgame/NewCityPopup.h"
#include "game/hud/endgame/WinChooser.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/mission/LevelController.h"
#include "game/offers/ADControl.h"
#include "game/offers/Offers.h"
#include "game/offers/RPG7AvailabilityChecker.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/offers/pacing/PushControl.h"
#include "game/offers/popups/OneTimeOfferPopup.h"
#include "game/offers/popups/VideoBonusPopup.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/windows/ButtonDialogPopup.h"
#include "game/ui/windows/DialogPopup.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace {

constexpr float CelebrationDelay = 2;
constexpr float OfferDelay = 0.5f;
constexpr std::string_view UpgradeDialogLevelKey = "TutorialUpdateLevelIndex";
constexpr std::string_view UpgradeDialogCountKey = "TutorialUpdateLevelNum";

// True when the player's grade is one of those listed; callers use it both to let grades in and to
// shut them out.
bool IsPayerSegment(std::initializer_list<UserScoreGrade> segments) {
    return std::ranges::count(segments, UserAppraiseScoreManager::Instance()->GetUserScoreGrade()) > 0;
}

bool IsDailyLevel() {
    return App::CurrentLevel()->LevelType() == LevelData::Type::Daily;
}

/// Asks or tells the pacing rules about the selected mission, by which they show each offer once.
template <class Operation>
auto AtThisPlace(Operation operation) {
    // The region number, level number and level type together form the key, so a check and the
    // later mark agree only while the selection stays the same.
    const auto& regions = App::User()->Regions();
    const auto level = regions.SelectedLevel();
    return std::invoke(operation, *PushControl::Instance(), regions.Selected()->Number(), level->Number(),
                       level->LevelType());
}

engine::Wait UntilClosed(const engine::Component& popup) {
    // Holds a reference instead of the popup itself, so a popup destroyed while open also counts
    // as closed. Only the object's own active flag is read; hiding a parent does not end the wait.
    return engine::Until(
        [object = engine::Ref<engine::SceneObject>(popup.Object())] { return !object || !object->IsActiveSelf(); });
}

}  // namespace

template <class T>
T& MissionPopups::Popup() const {
    // The lookup is dereferenced at once, so use this only for popups that the screen manager has.
    return *_controller.GetScreenManager()->GetPopup<T>();
}

void MissionPopups::DailyMissionInit() {
    // A day without a weapon to lend is played with the player's own, and says nothing about it.
    const engine::Ref<WeaponData> weapon = App::GetDailyMission()->CurrentDailyWeapon();
    if (!weapon) return;
    // Kept in the field so that DismissStartPopup can close it; the field stays null when no
    // notice was shown.
    _dailyMissionPopup = Popup<Menu::DailyMissionWeaponPopup>();
    _dailyMissionPopup->SetInfo(App::CurrentLevel(), weapon);
    _dailyMissionPopup->Show();
}

void MissionPopups::RepetitionMissionInit() {
    if (App::BeTutorialRepetitionMissionWeapon()) return;
    _dailyMissionPopup = Popup<Menu::DailyMissionWeaponPopup>();
    _dailyMissionPopup->SetInfo(nullptr, App::TutorialRepetitionWeapon());
    _dailyMissionPopup->SetInfo(std::string("RepetitionMissionTutorialPopTitle"),
                                std::string("RepetitionMissionTutorialContent"));
    _dailyMissionPopup->Show();
}

void MissionPopups::DismissStartPopup() {
    if (_dailyMissionPopup) _dailyMissionPopup->Dismiss();
}

// A daily level counts even when its weapon offer is not due, and the one-time offer after a win
// does not count. True therefore means that the sequence is worth running, not that a popup is
// certain to appear.
bool MissionPopups::HasEndLevelPopups() const {
    return _controller.LeveledUp() || _controller.UnlockedWorld() || IsDailyLevel() ||
           _controller.ShouldShowHeadshotTutorial() || App::GetRPG7AvailabilityChecker()->ShouldShowOffer();
}

engine::Routine MissionPopups::ShowEndLevelPopups() {
    const auto winScreen = _controller.GetScreenManager()->GetScreen<GameScreen::WinChooser>();
    // The buttons stay locked across all the waits below, so the player cannot leave the screen by
    // them between two popups.
    winScreen->SetLockButtons(true);
    if (_controller.ShouldShowHeadshotTutorial()) AWAIT(ShowHeadshotTutorial());
    // Decided once and kept: if the weapon is bought in the offer, a second check could find its
    // amount at 1 and return false, and the win offer and the ShowADBySettlt call would then
    // follow.
    const bool dailyOffer = IsDailyOfferDue();
    if (dailyOffer) AWAIT(ShowDailyOffer());
    if (_controller.UnlockedWorld()) AWAIT(ShowNewCity());
    if (_controller.LeveledUp()) AWAIT(ShowLevelUp());
    // A new region brings its own weapon offer in ShowNewCity, so this one gives way to it, as it
    // does to the daily offer and to a recent offer after a loss.
    if (!_controller.UnlockedWorld() && !dailyOffer && IsLossOfferLongAgo()) ShowWeaponOneTimeOfferByWin();
    if (App::GetRPG7AvailabilityChecker()->ShouldShowOffer()) AWAIT(ShowRPG7Offer());
    if (!dailyOffer) UserAppraiseScoreManager::Instance()->ShowADBySettlt();
    winScreen->SetLockButtons(false);
}

engine::Routine MissionPopups::ShowHeadshotTutorial() {
    // Marked before the first wait, so the mark stands even if the routine is cut short.
    App::GetHeadshotRewardBoost()->SetShowedTutorialPopup(true);
    const auto winScreen = _controller.GetScreenManager()->GetScreen<GameScreen::WinChooser>();
    // The dialog holds back until the coins have finished, so as not to cover them.
    AWAIT(engine::Until([winScreen] { return !winScreen->OngoingCoinAnimation(); }));
    auto& dialog = Popup<Menu::DialogPopup>();
    dialog.SetInfo("HeadshotPrizeTutorialPopup", true);
    dialog.Show();
    AWAIT(UntilClosed(dialog));
}

bool MissionPopups::IsDailyOfferDue() const {
    const auto daily = App::GetDailyMission();
    // Four conditions must hold on a daily level: there is a weapon of the day, the player has
    // none of it, the daily mission is willing to offer it, and the player's grade is not the
    // excluded one.
    return IsDailyLevel() && daily->CurrentDailyWeapon() && daily->CurrentDailyWeapon()->Amount() < 1 &&
           daily->WillOfferWeapon() && !IsPayerSegment({UserScoreGrade::强弹用户});
}

engine::Routine MissionPopups::ShowDailyOffer() {
    AWAIT(engine::Seconds(CelebrationDelay));
    const auto weapon = App::GetDailyMission()->CurrentDailyWeapon();
    const auto result =
        App::GetDailyMission()->GetDailyMissionResult(weapon, _controller.TargetTime(), _controller.Timer());
    // The discount comes from the result worked out from the target time and the timer. It is set,
    // and the parts reset, before the popup is given the weapon.
    weapon->SetDiscount(result.Discount);
    weapon->ResetParts();
    auto& offer = Popup<Menu::DailyMissionWeaponOffer>();
    offer.SetInfo(weapon, engine::Localization::Format("DailyMissionEndTitle", App::CurrentLevel()->NumberOfWins()),
                  result);
    offer.Show();
    AWAIT(UntilClosed(offer));
}

template <class T>
engine::Routine MissionPopups::Celebrate() {
    AWAIT(engine::Seconds(CelebrationDelay));
    const auto screens = _controller.GetScreenManager();
    screens->ShowPopup<T>();
    // It may have to wait its turn behind a tutorial dialog.
    AWAIT(engine::Until([screens] { return !screens->IsShowingOrWaiting<T>(); }));
}

engine::Routine MissionPopups::ShowNewCity() {
    AWAIT(Celebrate<NewCityPopup>());
    // Without a weapon for the new region the celebration ends the step, with no further delay.
    if (const auto weapon = App::GetOffers()->GetOneTimeOffer().WeaponNewRegionOffer()) {
        AWAIT(engine::Seconds(OfferDelay));
        AWAIT(UntilClosed(Offer(weapon)));
    }
}

engine::Routine MissionPopups::ShowLevelUp() {
    AWAIT(Celebrate<LevelUp>());
    // The reward popup is only waited for, not opened here; if it is not active by now, the wait
    // ends at once.
    AWAIT(UntilClosed(*PanelControl::Instance()->_getRewardPop));
}

engine::Routine MissionPopups::ShowRPG7Offer() {
    AWAIT(engine::Seconds(OfferDelay));
    const auto checker = App::GetRPG7AvailabilityChecker();
    auto& popup = Offer(checker->Weapon());
    popup.OnMoreInfoPressed.Add(this, &MissionPopups::OnPressedMoreInfoOnRPG7);
    checker->OnPopupShow();
    AWAIT(UntilClosed(popup));
}

void MissionPopups::OnPressedMoreInfoOnRPG7() {
    Popup<Menu::OneTimeOfferPopup>().OnMoreInfoPressed.RemoveAll(this);
    App::GetOffers()->GetOneTimeOffer().SetOverrideArsenalOffer(App::GetRPG7AvailabilityChecker()->Weapon());
}

// Logs and shows the offer without waiting. The popup is returned so that a caller can await its
// closing or add a handler.
Menu::OneTimeOfferPopup& MissionPopups::Offer(engine::Ref<WeaponData> weapon) const {
    Analytics::LogOfferPrint(weapon);
    auto& popup = Popup<Menu::OneTimeOfferPopup>();
    popup.SetInfo(weapon);
    popup.Show();
    return popup;
}

bool MissionPopups::IsLossOfferLongAgo() const {
    constexpr int Never = -1;
    constexpr int QuietMissions = 3;
    // The count is -1 when there has been no such offer, which needs its own test because -1 is
    // not above 3. Otherwise 3 missions still hold the win offer back and 4 let it through. The
    // two listed grades skip the count.
    const int missionsSince = PushControl::Instance()->WeaponOfferByLoseLastTime();
    return IsPayerSegment({UserScoreGrade::纯计费用户, UserScoreGrade::IOS}) || missionsSince == Never ||
           missionsSince > QuietMissions;
}

bool MissionPopups::ShowWeaponOneTimeOfferByWin() {
    using enum UserScoreGrade;
    if (IsPayerSegment({大额付费用户, 中额付费用户, 纯广告用户, 广告_强弹用户, 强弹用户})) return false;
    if (AtThisPlace(&PushControl::CheckHasPushWeaponOfferByWin)) return false;
    if (!PushControl::Instance()->CanShowWeaponOfferPopByWin() || IsDailyLevel()) return false;
    const auto weapon = App::GetOffers()->WeaponOneTimeOffer();
    if (!weapon) return false;
    Offer(weapon);
    // Marked only once an offer is on show; when there is no weapon to offer, the place stays
    // unmarked and can be tried again.
    AtThisPlace(&PushControl::SetPushWeaponOfferByWin);
    return true;
}

void MissionPopups::ShowLossOffers() {
    if (IsDailyLevel()) return;
    // The order is the priority: each method returns true to end the chain, and the weapon dialog
    // comes last, when the three before it have returned false.
    if (!ShowUpgradeDialog() && !ShowShotgunWeaponOneTimeOffer() && !ShowWeaponOneTimeOffer()) ShowWeaponDialog();
    UserAppraiseScoreManager::Instance()->ShowADBySettlt();
    _controller.GetScreenManager()->GetScreen<GameScreen::LostMission>()->SetShowUpgradeButton(false);
}

bool MissionPopups::ShowUpgradeDialog() {
    constexpr int FirstLevel = 3;
    constexpr int MostShows = 2;
    const int level = App::CurrentLevel()->Number();
    const int shows = UPlayerUtils::GetInt(UpgradeDialogCountKey);
    // The dialog appears at most twice, and the second time only at a higher level than the first.
    // Shown at level 3, it saves level 3 and count 1; another loss there stops at 3 >= 3, a loss
    // at level 4 shows the second text and saves count 2, and after that the count stops it.
    if (level < FirstLevel || UPlayerUtils::GetInt(UpgradeDialogLevelKey) >= level || shows >= MostShows) return false;
    const auto weapon = App::User()->SelectedWeapon();
    // A fully upgraded clip rules the dialog out only when the top region's number is above 1; in
    // earlier regions it is shown regardless.
    if (weapon && weapon->Upgrades().IsMaxedOut("Clip") && App::User()->Regions().Top()->Number() > 1) return false;

    Ask(shows == 0 ? "DialogFailUpgrade" : "DialogFailUpgrade1", &MissionPopups::OnGoUpgrades);
    UPlayerUtils::Save(UpgradeDialogLevelKey, level);
    UPlayerUtils::Save(UpgradeDialogCountKey, shows + 1);
    App::BeTutorialUpdateByFail = true;
    return true;
}

bool MissionPopups::ShowShotgunWeaponOneTimeOffer() {
    using enum UserScoreGrade;
    constexpr std::array ShotgunLevels{8, 15, 23, 27};
    constexpr float ShotgunDiscount = 0.8f;
    // Only the region numbered 0 has these offers, and only at the levels in the list.
    if (App::User()->Regions().Selected()->Number() != 0 || IsPayerSegment({纯广告用户, 广告_强弹用户, 强弹用户}))
        return false;
    if (std::ranges::count(ShotgunLevels, App::CurrentLevel()->Number()) == 0) return false;

    const auto shotgun = App::User()->TutorialShotgunWeapon();
    if (shotgun->Amount() < 1) {
        shotgun->SetDiscount(ShotgunDiscount);
        Offer(shotgun);
        return true;
    }
    // Reached when the player already has the shotgun: the question is asked only if it is the
    // selected weapon and has upgrades left.
    if (App::User()->SelectedWeapon() == shotgun && !shotgun->Upgrades().IsAllMaxedOut()) {
        Ask("DialogShotgunWeaponUpgrade", &MissionPopups::OnGoUpgrades);
        // Zero restarts the count that IsLossOfferLongAgo reads, so the question holds back the
        // win offer just as a real offer would.
        PushControl::Instance()->SetWeaponOfferByLoseLastTime(0);
    }
    // Returned even after the question, so the chain goes on; if ShowWeaponDialog then asks its
    // own, Ask replaces this one.
    return false;
}

bool MissionPopups::ShowWeaponOneTimeOffer() {
    if (IsPayerSegment({UserScoreGrade::强弹用户}) || AtThisPlace(&PushControl::CheckHasPushWeaponOffer)) return false;
    if (!PushControl::Instance()->CanShowWeaponOfferPop() || IsDailyLevel()) return false;
    // For this grade the video popup can take the place of the weapon offer. It marks the place as
    // used but leaves the count of missions since the last loss offer alone.
    if (IsPayerSegment({UserScoreGrade::广告_强弹用户}) && ADControl::instance()->BeServerHasWatchTime()) {
        AtThisPlace(&PushControl::SetPushWeaponOffer);
        PanelControl::Instance()->giftVideoPop->Show({}, nullptr, false);
        return true;
    }
    const auto weapon = App::GetOffers()->WeaponOneTimeOffer();
    if (!weapon) return false;
    Offer(weapon);
    // Starts the count for IsLossOfferLongAgo, which keeps win offers away for the next missions.
    PushControl::Instance()->SetWeaponOfferByLoseLastTime(0);
    AtThisPlace(&PushControl::SetPushWeaponOffer);
    return true;
}

bool MissionPopups::ShowWeaponDialog() {
    if (IsPayerSegment({UserScoreGrade::纯计费用户, UserScoreGrade::IOS})) return false;
    // The place is checked first, then the general pacing; the mark below is set only after the
    // question has been asked.
    if (AtThisPlace(&PushControl::CheckHasWeaponPushDialog) || !PushControl::Instance()->CanShowWeaponPushDialogPop())
        return false;
    Ask("DialogWeapon", &MissionPopups::OnGoBuyWeapon);
    AtThisPlace(&PushControl::SetWeaponPushDialog);
    return true;
}

void MissionPopups::Ask(const std::string& key, void (MissionPopups::*onConfirm)()) {
    // A question may replace one that is showing, whose answer must not follow too.
    OnDialogClose();
    auto& dialog = Popup<Menu::ButtonDialogPopup>();
    dialog.SetInfo(key, true);
    // The dialog is shared and handlers add up, so one left from an earlier question would run on
    // the same press. Every answer, confirm or cancel, therefore goes through OnDialogClose, which
    // takes off both.
    dialog.Confirm.Add(this, onConfirm);
    dialog.Cancel.Add(this, &MissionPopups::OnDialogClose);
    _controller.GetScreenManager()->ShowPopup<Menu::ButtonDialogPopup>();
}

void MissionPopups::OnGoUpgrades() {
    // The handlers come off before the controller moves on to the upgrades.
    OnDialogClose();
    _controller.OnGoUpgrades();
}

void MissionPopups::OnGoBuyWeapon() {
    OnDialogClose();
    AudioManager::Instance()->StopBGM();
    App::GotoMenus(App::MenusScreen::Arsenal);
}

void MissionPopups::OnDialogClose() {
    // Removes only this object's handlers, and does nothing if the dialog is not there, so it may
    // be called when no question is open.
    if (const auto dialog = _controller.GetScreenManager()->GetPopup<Menu::ButtonDialogPopup>()) {
        dialog->Confirm.RemoveAll(this);
        dialog->Cancel.RemoveAll(this);
    }
}
