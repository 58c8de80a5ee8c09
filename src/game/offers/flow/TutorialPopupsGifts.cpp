// The offers that the director pushes by payer segment, region and progress.
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/daily/DailyBonus.h"
#include "game/offers/ADControl.h"
#include "game/offers/Offers.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/offers/flow/TutorialPopups.h"
#include "game/offers/pacing/PushControl.h"
#include "game/offers/popups/VideoBonusPopup.h"
#include "game/sdk/SDKInit.h"
#include "game/store/gifts/GiftSniperCertificatePackPopup.h"
#include "game/store/gifts/GiftVIPPopup.h"
#include "game/store/gifts/WeaponPackPopup.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/store/shortage/DiscountPackPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

namespace {

using Grade = UserScoreGrade;
// Set to 1 once CheckPopupByUpgrade has shown the certificate pack, and from then on it stops that
// popup.
constexpr const char* kCertificateKey = "HasPopupSniperCertificatePack";
// How a discount popup is told which item to offer: the first goes with an index and an empty id,
// the second with index 0 and the id of a pack.
constexpr int kByIndex = 3, kByUniqueId = 4;

Grade Segment() {
    return UserAppraiseScoreManager::Instance()->GetUserScoreGrade();
}

bool HasVideos() {
    return ADControl::instance()->BeServerHasWatchTime();
}

/// The debug switch that keeps every pushed gift away.
bool PushesClosed() {
    return TestController::Switches().beClosePushGift;
}

// The two grades that share the cascade on entry and the fixed level steps on the region map.
bool PaysOnly(Grade grade) {
    return grade == Grade::纯计费用户 || grade == Grade::IOS;
}

PanelControl& Panels() {
    return *PanelControl::Instance();
}

void Interstitial() {
    ADControl::instance()->ShowAD(WatchVideoSite::强弹插屏, {});
}

void ShowVideoBonus() {
    Panels().giftVideoPop->Show(0, {}, false);
}

// Answers whether the pack was really shown, so that callers can chain the packs and stop at the
// first one that opens. Owning either the pack or its weapon is enough to refuse it.
bool ShowStartPack(int showType) {
    if (App::HasStartPack() || App::HasStartPackWeapon()) return false;
    Panels()._giftStartPackage->Show({}, false, showType);
    return true;
}

bool ShowMidPack(int showType) {
    if (App::HasMidPackage() || App::HasMidPackWeapon()) return false;
    Panels()._giftMidPackage->Show({}, false, showType);
    return true;
}

bool ShowSniperPack() {
    if (App::HasSniperPackage() || App::HasSniperPackWeapon()) return false;
    Panels()._giftSniperPackage->Show({}, false, 0);
    return true;
}

bool ShowVipPack() {
    if (App::HasVIP()) return false;
    Panels()._giftVIP->Show({}, false);
    return true;
}

// Hard means the diamond pack and soft the coin pack. Only one branch runs, so the callback is
// moved exactly once.
void ShowDiscountPack(bool hard, int showType, engine::Callback<> gotCurrency, int changeIndex,
                      const std::string& uniqueId) {
    if (hard) {
        Panels()._giftDiamondDiscountPack->Show(0, showType, std::move(gotCurrency), changeIndex, uniqueId);
    } else {
        Panels()._giftCoinDiscountPack->Show(0, showType, std::move(gotCurrency), changeIndex, uniqueId);
    }
}

// The mid pack gets its turn only when the start pack is refused; if both are refused, nothing
// opens.
void ShowStartOrMidPack() {
    if (!ShowStartPack(1)) ShowMidPack(1);
}

}  // namespace

// Chooses the one push of a menu entry. Without a bonus popup only the cascade can come; with one,
// the video setting decides first and the payer grade after it.
void TutorialPopups::EntryGiftStep(bool dailyBonusOffered) {
    if (PushesClosed()) return;
    const Grade grade = Segment();
    if (!dailyBonusOffered) {
        // The cascade sets this flag itself, so entries without a bonus bring it once at most
        // while the flag stands. Players whose menu access is still blocked by the tutorial are
        // left alone, and the flag stays unset for a later entry.
        if (!BePopGiftByFirstEnterGame && !App::User()->TutorialBlockMenuAccess() && PaysOnly(grade))
            EntryGiftCascade();
        return;
    }
    // With videos open, the grade is not looked at: the player gets the video popup, or nothing at
    // all when its time check answers true.
    if (SDKInit::BeOpenVideo()) {
        if (!ADControl::instance()->CheckWatchVideoShowTimeOver(WatchVideoType::主界面弹出视频))
            Panels().giftVideoPop->Show();
        return;
    }
    switch (grade) {
        case Grade::大额付费用户: return;
        // The result is dropped on purpose of the return that follows: a player who already has
        // the start pack gets no push here, not even an interstitial.
        case Grade::中额付费用户:
        case Grade::默认付费用户: ShowStartPack(0); return;
        case Grade::广告_强弹用户:
            // A break leads to the interstitial below the switch, while a return skips it. So
            // these two grades see an ad only when no video is to be had.
            if (HasVideos()) return ShowVideoBonus();
            break;
        case Grade::强弹用户:
            if (HasVideos()) return ShowStartOrMidPack();
            break;
        case Grade::纯计费用户:
        // This path does not test the first-entry flag, but the cascade still sets it, so a later
        // entry without a bonus brings no second cascade.
        case Grade::IOS: return EntryGiftCascade();
        default: break;
    }
    Interstitial();
}

void TutorialPopups::EntryGiftCascade() {
    BePopGiftByFirstEnterGame = true;
    // The short circuit makes the order of the calls the order of preference. A player who has the
    // start pack but not the mid pack gets the mid pack, and the later ones are not tried.
    if (ShowStartPack(0) || ShowMidPack(0) || ShowSniperPack() || ShowVipPack()) return;
    // Reached only when all four packs were refused. The flipped value is saved before the popup
    // opens: from 0, it saves 1 and shows the diamond pack; the next time it saves 0 and shows the
    // coin pack.
    const bool soft = CheckDailyByPopSoftOrHard();
    SetCheckDailyByPopSoftOrHard(!soft);
    ShowDiscountPack(!soft, kByIndex, {}, 1, {});
}

engine::Routine TutorialPopups::InterstitialRoutine() {
    // No video gift is configured, so there is nothing to give after the frame.
    [[maybe_unused]] const VideoBonus::VideoGift gift = App::GetOffers()->GetVideoBonus().GetGift();
    AWAIT(engine::NextFrame());
}

// Makes at most one push when the game started up on the hub screen. The flag is set before the
// other checks, so a call that finds nothing to show uses up the turn as well.
void TutorialPopups::CheckPushGiftByHub() {
    if (bePushGiftInHub || _control->StartupScreen() != App::MenusScreen::Hub) return;
    bePushGiftInHub = true;
    UserSelf::Profile& user = *App::User();
    const auto& regions = user.Regions();
    const engine::Ref<WeaponData> weapon = user.SelectedWeapon();
    // Guidance towards upgrading comes before any gift, and the debug switch does not hold it back
    // because it is tested later. It needs region 0 selected with its normal levels done, and an
    // owned weapon that still has upgrades left.
    if (regions.Selected()->Number() == 0 && regions.Selected()->NormalLevels().IsAllCompleted() &&
        !user.BeTutorialWeaponMaxLV() && weapon && weapon->Owned() && !weapon->Upgrades().IsAllMaxedOut()) {
        StartRoutine(UnlockRegionToUpdateWeaponMaxLV());
        return;
    }
    if (PushesClosed()) return;
    const Grade grade = Segment();
    if (grade == Grade::强弹用户 && HasVideos()) return ShowStartOrMidPack();
    if (grade == Grade::纯计费用户) {
        UserAppraiseScoreManager& score = *UserAppraiseScoreManager::Instance();
        // 0 means no push, 1 the hard pack and 3 the video; any other value falls through to the
        // soft pack.
        const int kind = score.CheckPopGiftSoftOrHard();
        if (kind == 0) return;
        constexpr int kHardPack = 1, kVideo = 3;
        const engine::Ref<StoreItemPackData> pack = score.GetPopGiftStoreItemPackData(kind == kHardPack);
        // Counted before the kinds part ways, so a video adds to the total just as a discount pack
        // does.
        ++UserAppraiseScoreManager::DiscountGiftPopTimes;
        if (kind == kVideo) {
            ShowVideoBonus();
        } else {
            const bool hard = kind == kHardPack;
            // There may be no pack for this kind; the id then stays empty instead of being read
            // through a null reference.
            const std::string id = pack ? pack->UniqueId() : std::string();
            // The callback holds its own copies of the kind and the id, since it can run after
            // this function has returned. It records which currency was obtained and through which
            // pack.
            ShowDiscountPack(hard, kByUniqueId,
                             {this,
                              [hard, id] {
                                  UserAppraiseScoreManager& manager = *UserAppraiseScoreManager::Instance();
                                  if (hard) {
                                      manager.SetHasByHardDiscountGiftInHub(true);
                                  } else {
                                      manager.SetHasBySoftDiscountGiftInHub(true);
                                  }
                                  manager.SetBuyGiftSoftOrHard(id);
                              }},
                             0, id);
        }
        UserAppraiseScoreManager::DiscountGiftPopByEnterGameTime = 0;
        return;
    }
    // Reached by the grades that were not served above. The diamond video is held back while the
    // daily bonus can still be claimed.
    if (ADControl::instance()->CanGiftDiamondVideo() && !App::GetDailyBonus()->CanGetPrize()) ShowVideoBonus();
}

// Makes at most one push on the region map while its flag stands. Grades that only pay follow a
// fixed list of levels; the others pass two milestones in the first two regions.
void TutorialPopups::CheckPushGiftByRegionLevel() {
    if (bePushGiftInRegionMap) return;
    bePushGiftInRegionMap = true;
    if (PushesClosed()) return;
    const auto& regions = App::User()->Regions();
    const int region = regions.Selected()->Number();
    const int level = regions.Selected()->NormalLevels().Top()->Number();
    const Grade grade = Segment();
    PushControl& pushes = *PushControl::Instance();

    if (PaysOnly(grade)) {
        UserAppraiseScoreManager& score = *UserAppraiseScoreManager::Instance();
        if (!score.CheckPushGiftByUserPaymentInRegion(region, level)) return;
        // The levels are matched exactly: a top level of 10 opens nothing. It is still recorded
        // below, as is a level whose pack was refused because the player has it.
        switch (level) {
            case 4: ShowMidPack(0); break;
            case 9:
                ShowSniperPack();
                // This ad comes on top of the sniper pack, and only for regions 0 and 1 in the iOS
                // edition.
                if (region <= 1 && UserAppraiseScoreManager::Edition() == APP_Version::IOS) Interstitial();
                break;
            case 17: ShowDiscountPack(false, kByIndex, {}, 3, {}); break;
            case 24: ShowDiscountPack(true, kByIndex, {}, 3, {}); break;
            case 34: ShowVipPack(); break;
            default: break;
        }
        score.SetPushGiftByUserPaymentInRegion(region, level);
        return;
    }
    const bool early = region == 0 || region == 1;
    // The first milestone is kept under region + 1, so region 0 uses the key for region 1, level
    // 10. The check and the setter below must go on using the same pair, or the push would come
    // again.
    if (early && level > 9 && !pushes.CheckPushGiftByRegionLevel(region + 1, 10)) {
        switch (grade) {
            case Grade::大额付费用户: ShowSniperPack(); break;
            case Grade::中额付费用户: ShowMidPack(0); break;
            case Grade::默认付费用户:
            case Grade::小额付费用户:
            case Grade::广告_强弹用户:
            case Grade::强弹用户: Interstitial(); break;
            case Grade::纯广告用户:
                if (HasVideos()) ShowVideoBonus();
                break;
            default: break;
        }
        // Recorded for every grade, also when nothing was shown, so the milestone is passed either
        // way.
        pushes.SetPushGiftByRegionLevel(region + 1, 10);
        return;
    }
    // Comes into play only after the first milestone is recorded, since that branch returns. A
    // player at level 25 with nothing recorded passes the step for 10 on one run and the step for
    // 20 on a later one.
    if (early && level > 19 && !pushes.CheckPushGiftByRegionLevel(region, 20)) {
        switch (grade) {
            case Grade::默认付费用户: ShowSniperPack(); break;
            case Grade::小额付费用户:
            case Grade::纯广告用户:
                if (HasVideos()) ShowVideoBonus();
                break;
            case Grade::广告_强弹用户: Interstitial(); break;
            default: break;
        }
        pushes.SetPushGiftByRegionLevel(region, 20);
        return;
    }
    // With no milestone due, which includes the later regions and low levels, this one grade still
    // gets an ad.
    if (grade == Grade::强弹用户) Interstitial();
}

void TutorialPopups::CheckPopupByUpgrade() {
    if (UserAppraiseScoreManager::Edition() != APP_Version::IOS) return;
    ++SniperCertificatPackageByEnterTimesUpgrade;
    // The counter is raised before the test, so counting from 0 the first two calls are refused
    // and the third is the first that can show the pack. Owning the pack or having seen this popup
    // refuses it for good.
    if (SniperCertificatPackageByEnterTimesUpgrade <= 2 || App::HasSniperCertificatePackage() ||
        UPlayerUtils::GetInt(kCertificateKey) != 0)
        return;
    Panels()._sniperCertificatePack->Show();
    UPlayerUtils::Save(kCertificateKey, 1);
}

}  // namespace Menu
