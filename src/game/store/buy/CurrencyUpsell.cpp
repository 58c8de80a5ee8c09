/*
 * Chooses one offer for a player who lacks coins or diamonds. Open switches on the player's score
 * grade, and falls back to the plain currency packs when the grade has no offer of its own or
 * needs videos and there are none. The object may be gone by the time an offer is answered, so the
 * callbacks handed out carry copies and never refer to it.
 */
#include "game/store/buy/CurrencyUpsell.h"

#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/offers/popups/VideoBonusPopup.h"
#include "game/store/gifts/DailyPackPopup.h"
#include "game/store/monthly/MonthlyItemData.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/store/shortage/BuyMoney.h"
#include "game/store/shortage/BuyMoneyByMonthly.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

namespace {

void RewardInterstitial(WatchVideoType reward) {
    ADControl::instance()->AddWatchVideoReward(reward);
    PanelControl::Instance()->_getRewardPop->Show(ADControl::instance()->GetWatchVideoReward(reward));
}

}  // namespace

void CurrencyUpsell::Open() const {
    constexpr int kDiamondVideoBonus = 1;
    constexpr int kCoinVideoBonus = 2;
    const auto hasVideos = [] { return ADControl::instance()->BeServerHasWatchTime(); };
    switch (UserAppraiseScoreManager::Instance()->GetUserScoreGrade()) {
        case UserScoreGrade::IOS:
            return UserAppraiseScoreManager::Instance()->SetBuyMonty(_currency, _price, RetryOnSuccess());
        case UserScoreGrade::纯计费用户: return OpenForPayOnlyPlayer();
        case UserScoreGrade::小额付费用户: return OpenForSmallPayer();
        case UserScoreGrade::大额付费用户:
        case UserScoreGrade::中额付费用户: return OpenDiscountPack(DiscountPackPopup::ShowType::ForPayerGrade);
        case UserScoreGrade::纯广告用户:
            // A break leads to the currency packs below the switch, so a player without videos is
            // still offered something.
            if (!hasVideos()) break;
            return PanelControl::Instance()->giftVideoPop->Show(IsHard() ? kDiamondVideoBonus : kCoinVideoBonus,
                                                                nullptr, false);
        case UserScoreGrade::广告_强弹用户:
        case UserScoreGrade::强弹用户:
            if (!hasVideos()) break;
            return OpenDiscountPack(DiscountPackPopup::ShowType::OrVideo);
        default: break;
    }
    OpenCurrencyPacks();
}

// Adapts the retry to windows that report success as a bool; a failure is dropped. The lambda
// copies _retry because BuyPanel creates the upsell as a temporary that ends with the call to
// Open.
engine::Callback<bool> CurrencyUpsell::RetryOnSuccess() const {
    return {engine::NoOwner, [retry = _retry](bool success) {
                if (success) retry();
            }};
}

// The monthly card comes first while none is running, then the daily pack if it covers the need,
// and the currency packs last.
void CurrencyUpsell::OpenForPayOnlyPlayer() const {
    if (!App::User()->DefaultMonthly()->IsPurchaseStillValid()) {
        PanelControl::Instance()->_buyMoneyByMonthly->Show(_currency, _price, RetryOnSuccess(), 1);
    } else if (!TryOpenDailyPack()) {
        OpenCurrencyPacks();
    }
}

void CurrencyUpsell::OpenForSmallPayer() const {
    UserAppraiseScoreManager& score = *UserAppraiseScoreManager::Instance();
    if (!score.BeHasSmallPaymentUserBuy()) {
        // Set before the ad is requested, so an interstitial that fails to play still uses up this
        // branch. While the flag holds, later shortages go to the packs.
        score.SetBeHasSmallPaymentUserBuy(true);
        const WatchVideoType reward = IsHard() ? WatchVideoType::插屏钻石 : WatchVideoType::插屏金币;
        ADControl::instance()->ShowAD(WatchVideoSite::强弹插屏, {PanelControl::Instance(), [reward](bool played) {
                                                                     if (played) RewardInterstitial(reward);
                                                                 }});
    } else if (!TryOpenDailyPack()) {
        OpenDiscountPack(DiscountPackPopup::ShowType::Doubled);
    }
}

bool CurrencyUpsell::TryOpenDailyPack() const {
    const StoreItemPackData& pack = IsHard() ? *App::User()->DailyDiamondPackage() : *App::User()->DailySoftPackage();
    // Diamonds need only cover the shortfall, but coins the whole price.
    const int needed = IsHard() ? _price - App::User()->HardCurrency() : _price;
    // With 100 diamonds and a price of 120 the need is 20, so a pack of 50 opens. For coins at a
    // price of 120 the same pack is too small whatever the balance. False leaves the choice of
    // another offer to the caller.
    if (pack.HasBuy() || pack.Items().at(0).Amount() < needed) return false;
    if (IsHard()) {
        PanelControl::Instance()->_giftDailyDiamondPackage->Show(RetryOnSuccess(), false);
    } else {
        PanelControl::Instance()->_giftDailyCoinPackage->Show(RetryOnSuccess(), false);
    }
    return true;
}

void CurrencyUpsell::OpenDiscountPack(DiscountPackPopup::ShowType showType) const {
    if (IsHard()) {
        PanelControl::Instance()->_giftDiamondDiscountPack->Show(_price, static_cast<int>(showType), _retry);
    } else {
        PanelControl::Instance()->_giftCoinDiscountPack->Show(_price, static_cast<int>(showType), _retry);
    }
}

void CurrencyUpsell::OpenCurrencyPacks() const {
    PanelControl::Instance()->_buyMoney->Show(_currency, _price, _retry);
}

}  // namespace Menu
