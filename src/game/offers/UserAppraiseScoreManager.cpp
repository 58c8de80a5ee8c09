/*
 * Keeps a saved score of how the player responds to offers, turns it into a segment and uses that
 * segment to pace interstitials. Outcomes enter through UpdateUserScore, which applies an authored
 * rule, saves the score and picks the segment again. Separate rules rotate the hub discount gifts,
 * allow the region push gifts once per level, and choose the window for a player short of
 * currency. Lasting state lives in player preferences, while the mission and gift counters are
 * static and start afresh in OnWake. OnWake has to run before the score or segment is read, since
 * it loads both.
 */
#include "game/offers/UserAppraiseScoreManager.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/profile/Profile.h"
#include "game/offers/ADControl.h"
#include "game/offers/popups/VideoBonusPopup.h"
#include "game/store/gifts/DailyPackPopup.h"
#include "game/store/monthly/MonthlyItemData.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/store/shortage/BuyMoney.h"
#include "game/store/shortage/BuyMoneyByMonthly.h"
#include "game/store/shortage/DiscountPackPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace {

// These strings name values already saved on devices. Changing a single letter makes the old value
// unreachable, so it would read as unset.
constexpr const char* kDayByYearKey = "UserAppriaise_DayByYear";
constexpr const char* kFirstEnterKey = "UserAppriaise_BeFirstEnterGame";
constexpr const char* kHasSetBaseScoreKey = "beHasSetBaseScore";
constexpr const char* kBuyPaymentKey = "UserAppraisebe_BeHasBuyPayment";
constexpr const char* kSmallPaymentKey = "BeHasSmallPaymentUserBuy";
constexpr const char* kShowTimeBySettltKey = "ShowTimeBySettltShowAD";
constexpr const char* kHardGiftKey = "HasByHardDiscountGiftInHub";
constexpr const char* kSoftGiftKey = "HasBySoftDiscountGiftInHub";
constexpr const char* kBuyMoneyTypeKey = "UserAppraise_BuyMoneyType";
constexpr const char* kBuyMoneySuccessKey = "UserAppraise_BeBuyMoneySuccess";
constexpr const char* kVideoByBuyMoneyKey = "UserAppraise_WatchVideoByBuyMoney";
constexpr WatchVideoSite kForcedInterstitial = WatchVideoSite::强弹插屏;
// Steps run from 0 to 2; the top step offers a video instead of a purchase.
constexpr int kLadderTop = 2;
constexpr int kLadderVideosToStepDown = 2;

// Gives each pair its own key: region 1, level 9 becomes PushGiftByUserPaymentInRegion_1_9.
std::string RegionPushKey(int regionI, int levelI) {
    return fmt::format("PushGiftByUserPaymentInRegion_{0}_{1}", regionI, levelI);
}

int FurthestNormalLevelOfFirstRegion() {
    return App::User()->Regions()[0]->NormalLevels().Top()->Number();
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

REGISTER_TYPE(UserAppraiseScoreManager);

void ScoreConfig::Reflect(engine::Type<ScoreConfig>& type) {
    type.Field("_string", &ScoreConfig::_string)
        .Field("_scoreType", &ScoreConfig::_scoreType)
        .Field("_scoreSite", &ScoreConfig::_scoreSite)
        .Field("_addScoreByPassive", &ScoreConfig::_addScoreByPassive)
        .Field("_subScoreByPassive", &ScoreConfig::_subScoreByPassive)
        .Field("_addScoreBySelf", &ScoreConfig::_addScoreBySelf)
        .Field("_subScoreBySelf", &ScoreConfig::_subScoreBySelf);
}

void UserScoreGradeConfig::Reflect(engine::Type<UserScoreGradeConfig>& type) {
    type.Field("_scoreGrade", &UserScoreGradeConfig::_scoreGrade)
        .Field("MinScore", &UserScoreGradeConfig::MinScore)
        .Field("MaxScore", &UserScoreGradeConfig::MaxScore)
        .Field("SettltShowADMaxTime", &UserScoreGradeConfig::SettltShowADMaxTime)
        .Field("SettltShowADIntervalLevel", &UserScoreGradeConfig::SettltShowADIntervalLevel);
}

void UserAppraiseScoreManager::AppVersionConfig::Reflect(engine::Type<AppVersionConfig>& type) {
    type.Field("_appVersion", &AppVersionConfig::_appVersion)
        .Field("appId", &AppVersionConfig::appId)
        .Field("versionCode", &AppVersionConfig::versionCode)
        .Field("versionName", &AppVersionConfig::versionName);
}

void UserAppraiseScoreManager::Reflect(engine::Type<UserAppraiseScoreManager>& type) {
    type.Field("_appVersion", &UserAppraiseScoreManager::_appVersion)
        .Field("beShowLog", &UserAppraiseScoreManager::beShowLog)
        .Field("UserBaseScore", &UserAppraiseScoreManager::_authoredUserBaseScore)
        .Field("BillingUserMinScore", &UserAppraiseScoreManager::BillingUserMinScore)
        .Field("userScoreConfigs", &UserAppraiseScoreManager::userScoreConfigs)
        .Field("userScoreGradeConfigs", &UserAppraiseScoreManager::userScoreGradeConfigs)
        .Field("_appVersionConfigs", &UserAppraiseScoreManager::_appVersionConfigs)
        .Field("_softStoreItemPackDatas", &UserAppraiseScoreManager::_softStoreItemPackDatas)
        .Field("_hardStoreItemPackDatas", &UserAppraiseScoreManager::_hardStoreItemPackDatas);
}

void UserAppraiseScoreManager::OnWake() {
    _instance = this;
    // The counters are static and outlive the component, so they are set again here. The starting
    // 5 already passes the minimum of 3 in CheckPopGiftSoftOrHard, so a gift can come up before
    // any mission of this run.
    enterLevelTimeBySettltShowAD = 10;
    DiscountGiftPopByEnterGameTime = 5;
    DiscountGiftPopTimes = 0;
    // Must precede ReadUserScore, which takes this value as the score of a player who has none
    // saved.
    _userBaseScore = _authoredUserBaseScore;
    ReadUserScore();
    // ReadUserScore picks the segment only on a new day, by way of UpdateUserScore. On a second
    // start the same day this call is what replaces the default segment.
    UpdateUserScoreGrade();
    if (beShowLog) engine::Log::Info("Payer score {} gives segment {}", userScore, userScoreGrade);
}

// Three editions pin the segment whatever the score is; the others use the one computed from the
// score. Pacing code should ask this method and not read userScoreGrade directly.
UserScoreGrade UserAppraiseScoreManager::GetUserScoreGrade() const {
    switch (_appVersion) {
        case APP_Version::纯计费版本: return UserScoreGrade::纯计费用户;
        case APP_Version::国内Android: return UserScoreGrade::默认付费用户;
        case APP_Version::国内android_投放: return UserScoreGrade::纯广告用户;
        default: return userScoreGrade;
    }
}

// The first matching rule wins, so the authored order decides between duplicates. The result
// points into userScoreConfigs, or is null when no rule matches.
const ScoreConfig* UserAppraiseScoreManager::GetScoreConfig(ScoreType type, int scoreSite) const {
    const auto matches = [&](const ScoreConfig& rule) {
        return rule._scoreType == type && (type != ScoreType::计费点 || rule._scoreSite == scoreSite);
    };
    const auto found = std::find_if(userScoreConfigs.begin(), userScoreConfigs.end(), matches);
    return found == userScoreConfigs.end() ? nullptr : &*found;
}

// An outcome without a rule changes and saves nothing. Otherwise the change comes from one of four
// authored amounts, chosen by who started the offer and whether it succeeded.
void UserAppraiseScoreManager::UpdateUserScore(ScoreType type, int scoreSite, bool beSelf, bool beSuccess) {
    const ScoreConfig* rule = GetScoreConfig(type, scoreSite);
    if (!rule) return;
    const int change = beSelf ? (beSuccess ? rule->_addScoreBySelf : -rule->_subScoreBySelf)
                              : (beSuccess ? rule->_addScoreByPassive : -rule->_subScoreByPassive);
    // The floor stops losses from going too deep: a score of 10 with a loss of 15 gives -5, which
    // becomes 0 for a player who has not paid. For a payer the floor is BillingUserMinScore, which
    // can also lift a score that was below it.
    userScore = std::max(userScore + change, GetUserMinScore());
    SaveUserScore();
    UpdateUserScoreGrade();
    if (beShowLog) LogScore(change, scoreSite, beSelf, beSuccess);
}

void UserAppraiseScoreManager::LogScore(int change, int scoreSite, bool beSelf, bool beSuccess) const {
    engine::Log::Info("Payer score {} (site {}, by the player {}, succeeded {}, change {})", userScore, scoreSite,
                      beSelf, beSuccess, change);
    engine::Log::Info("Payer segment {}", userScoreGrade);
}

// Takes the first band that contains the score, so the earlier one wins where bands overlap. A
// score in a gap between bands gets the default segment.
void UserAppraiseScoreManager::UpdateUserScoreGrade() {
    const auto band = std::find_if(userScoreGradeConfigs.begin(), userScoreGradeConfigs.end(),
                                   [this](const UserScoreGradeConfig& config) { return config.Contains(userScore); });
    userScoreGrade = band == userScoreGradeConfigs.end() ? UserScoreGrade::默认付费用户 : band->_scoreGrade;
}

int UserAppraiseScoreManager::GetUserMinScore() const {
    return BeHasBuyPayment() ? BillingUserMinScore : 0;
}

// Loads the score and, on the first start of a local day, grants the daily points and clears the
// daily limits. The score has to be loaded first, because the daily points are added to it.
void UserAppraiseScoreManager::ReadUserScore() {
    userScore = UPlayerUtils::GetInt(SavingUserScore, _userBaseScore);
    // Days of the year start at 1, so a stored 0 means no day was ever saved. This must be read
    // before today's number is stored below, or the first start would not be recognised.
    SetBeFirstEnterGame(SavingDailyByYear() == 0);
    // The device's own day, not the trusted one: a new local day is enough for the daily points.
    const int today = engine::DateTime::Now().DayOfYear();
    if (SavingDailyByYear() == today) return;
    SetSavingDailyByYear(today);
    UpdateUserScore(ScoreType::每日登陆, 0, false, true);
    // From here on the daily state is reset: the count of interstitials after results and the two
    // flags that hold back the hub gifts.
    SetShowTimeBySettltShowAD(0);
    SetHasByHardDiscountGiftInHub(false);
    SetHasBySoftDiscountGiftInHub(false);
}

void UserAppraiseScoreManager::SaveUserScore() const {
    UPlayerUtils::Save(SavingUserScore, userScore);
}

void UserAppraiseScoreManager::SetServerBaseScore(int num) {
    _userBaseScore = num;
    // The saved flag lets the server's number act on the score once per install. Later calls only
    // update _userBaseScore.
    if (beHasSetBaseScore()) return;
    SetbeHasSetBaseScore(true);
    // Only a player on the first day's first start takes the server's number as score; one who has
    // played before keeps the score already earned.
    if (BeFirstEnterGame()) userScore = num;
    SaveUserScore();
}

// Once set, this raises the floor that GetUserMinScore returns.
bool UserAppraiseScoreManager::BeHasBuyPayment() const {
    return UPlayerUtils::GetInt(kBuyPaymentKey) != 0;
}
void UserAppraiseScoreManager::SetBeHasBuyPayment(bool value) {
    UPlayerUtils::SaveFlag(kBuyPaymentKey, value);
}
bool UserAppraiseScoreManager::beHasSetBaseScore() const {
    return UPlayerUtils::GetInt(kHasSetBaseScoreKey) != 0;
}
void UserAppraiseScoreManager::SetbeHasSetBaseScore(bool value) {
    UPlayerUtils::SaveFlag(kHasSetBaseScoreKey, value);
}
bool UserAppraiseScoreManager::BeFirstEnterGame() const {
    return UPlayerUtils::GetInt(kFirstEnterKey) != 0;
}
void UserAppraiseScoreManager::SetBeFirstEnterGame(bool value) {
    UPlayerUtils::SaveFlag(kFirstEnterKey, value);
}
int UserAppraiseScoreManager::SavingDailyByYear() const {
    return UPlayerUtils::GetInt(kDayByYearKey);
}
void UserAppraiseScoreManager::SetSavingDailyByYear(int day) {
    UPlayerUtils::Save(kDayByYearKey, day);
}
bool UserAppraiseScoreManager::BeHasSmallPaymentUserBuy() const {
    return UPlayerUtils::GetFlag(kSmallPaymentKey);
}
void UserAppraiseScoreManager::SetBeHasSmallPaymentUserBuy(bool value) {
    UPlayerUtils::SaveFlag(kSmallPaymentKey, value);
}

// Shows the interstitial when a band of the player's segment allows it, and returns whether it
// asked for one. A segment without any band never gets one.
bool UserAppraiseScoreManager::ShowADBySettlt() {
    if (App::User()->TutorialBlockMenuAccess()) return false;
    const UserScoreGrade grade = GetUserScoreGrade();
    const auto qualifies = [&](const UserScoreGradeConfig& band) {
        // The interval is compared strictly: with SettltShowADIntervalLevel at 3, the fourth
        // mission started since the last interstitial is the first to qualify. The daily maximum
        // does not apply to the two domestic Android editions, but the interval does.
        return band._scoreGrade == grade && enterLevelTimeBySettltShowAD > band.SettltShowADIntervalLevel &&
               (ShowTimeBySettltShowAD() < band.SettltShowADMaxTime || IsDomesticAndroid());
    };
    if (std::none_of(userScoreGradeConfigs.begin(), userScoreGradeConfigs.end(), qualifies)) return false;
    // Both counters move before the ad is requested, so the request counts against the limits
    // whatever becomes of it. The first is kept for this run only; the second is saved and lasts
    // until the next day.
    enterLevelTimeBySettltShowAD = 0;
    SetShowTimeBySettltShowAD(ShowTimeBySettltShowAD() + 1);
    ADControl::instance()->ShowAD(kForcedInterstitial, {});
    return true;
}

int UserAppraiseScoreManager::ShowTimeBySettltShowAD() const {
    return UPlayerUtils::GetInt(kShowTimeBySettltKey);
}
void UserAppraiseScoreManager::SetShowTimeBySettltShowAD(int value) {
    UPlayerUtils::Save(kShowTimeBySettltKey, value);
}

// Picks the next hub gift without changing any state, so the caller has to advance the counters
// and set the flags.
int UserAppraiseScoreManager::CheckPopGiftSoftOrHard() const {
    constexpr int kNothing = 0, kHard = 1, kSoft = 2, kVideo = 3;
    // No gift before level 3 of the first region, nor until 3 missions have been started since the
    // last one.
    if (FurthestNormalLevelOfFirstRegion() < 3 || DiscountGiftPopByEnterGameTime < 3) return kNothing;
    const bool soft = HasBySoftDiscountGiftInHub(), hard = HasByHardDiscountGiftInHub();
    const bool ios = _appVersion == APP_Version::IOS;
    // The preferred gift rotates with the number already popped: coins, then the video, then
    // diamonds, with the rest as fallbacks. After 4 pops, 4 % 3 is 1, so iOS gets the video, while
    // another edition gets coins, or diamonds if the coin flag is set. The video is offered on iOS
    // alone, so elsewhere two set flags mean no gift.
    switch (DiscountGiftPopTimes % 3) {
        case 0: return !soft ? kSoft : !hard ? kHard : ios ? kVideo : kNothing;
        case 1: return ios ? kVideo : !soft ? kSoft : !hard ? kHard : kNothing;
        default: return !hard ? kHard : !soft ? kSoft : ios ? kVideo : kNothing;
    }
}

// Walks the packs in authored order and returns the first one not yet bought. When all are bought
// the last pack is offered again, and with no packs the result is null.
engine::Ref<StoreItemPackData> UserAppraiseScoreManager::GetPopGiftStoreItemPackData(bool hard) {
    const auto& packs = hard ? _hardStoreItemPackDatas : _softStoreItemPackDatas;
    for (const auto& pack : packs) {
        if (!CheckDisountGiftBuy(pack->UniqueId())) return pack;
    }
    return packs.empty() ? nullptr : packs.back();
}

// Loads the saved ids on first use, which is why it is not const. After that the list is never
// empty, so the preferences are not read again.
bool UserAppraiseScoreManager::CheckDisountGiftBuy(const std::string& uniqueId) {
    if (saveDiscountGiftBuyData.empty()) {
        // An empty text is one empty entry, which stays in front of every id recorded later.
        saveDiscountGiftBuyData = engine::text::Split(UPlayerUtils::GetString(SAVE_DiscountGiftBuyData), '_');
        if (saveDiscountGiftBuyData.empty()) saveDiscountGiftBuyData.emplace_back();
    }
    return std::find(saveDiscountGiftBuyData.begin(), saveDiscountGiftBuyData.end(), uniqueId) !=
           saveDiscountGiftBuyData.end();
}

void UserAppraiseScoreManager::SetBuyGiftSoftOrHard(const std::string& uniqueId) {
    if (std::find(saveDiscountGiftBuyData.begin(), saveDiscountGiftBuyData.end(), uniqueId) !=
        saveDiscountGiftBuyData.end())
        return;
    saveDiscountGiftBuyData.push_back(uniqueId);
    // The whole list is saved as one text. A first purchase with id a follows the leading empty
    // entry and is stored as _a, which splits back into the same two entries.
    UPlayerUtils::Save(SAVE_DiscountGiftBuyData, engine::text::Join("_", saveDiscountGiftBuyData));
}

bool UserAppraiseScoreManager::HasByHardDiscountGiftInHub() const {
    return UPlayerUtils::GetInt(kHardGiftKey) != 0;
}
void UserAppraiseScoreManager::SetHasByHardDiscountGiftInHub(bool value) {
    UPlayerUtils::SaveFlag(kHardGiftKey, value);
}
bool UserAppraiseScoreManager::HasBySoftDiscountGiftInHub() const {
    return UPlayerUtils::GetInt(kSoftGiftKey) != 0;
}
void UserAppraiseScoreManager::SetHasBySoftDiscountGiftInHub(bool value) {
    UPlayerUtils::SaveFlag(kSoftGiftKey, value);
}

// True for a listed region and a listed level whose gift has not been marked yet. Region 1, level
// 9 passes until SetPushGiftByUserPaymentInRegion stores 1 for it; region 1, level 10 never
// passes.
bool UserAppraiseScoreManager::CheckPushGiftByUserPaymentInRegion(int regionI, int levelI) const {
    return Contains(regioinPushGiftByUserPaymentInRegion, regionI) &&
           Contains(levelPushGiftByUserPaymentInRegion, levelI) &&
           UPlayerUtils::GetInt(RegionPushKey(regionI, levelI)) != 1;
}

void UserAppraiseScoreManager::SetPushGiftByUserPaymentInRegion(int regionI, int levelI) {
    UPlayerUtils::Save(RegionPushKey(regionI, levelI), 1);
}

// With the success flag set, a stored 2 is read as 1, so such a player gets the purchase windows
// and not the video step. The stored number itself is left alone.
int UserAppraiseScoreManager::BuyMoneyType() const {
    const int stored = UPlayerUtils::GetInt(kBuyMoneyTypeKey);
    return stored >= kLadderTop && BeBuyMoneySuccess() ? 1 : stored;
}
void UserAppraiseScoreManager::SetBuyMoneyType(int value) {
    // Capped at the top step, so SetBuyMonty can add 1 without checking.
    UPlayerUtils::Save(kBuyMoneyTypeKey, std::min(value, kLadderTop));
}
bool UserAppraiseScoreManager::BeBuyMoneySuccess() const {
    return UPlayerUtils::GetInt(kBuyMoneySuccessKey) != 0;
}
void UserAppraiseScoreManager::SetBeBuyMoneySuccess(bool value) {
    UPlayerUtils::SaveFlag(kBuyMoneySuccessKey, value);
}
int UserAppraiseScoreManager::WatchVideoByBuyMoney() const {
    return UPlayerUtils::GetInt(kVideoByBuyMoneyKey);
}
void UserAppraiseScoreManager::SetWatchVideoByBuyMoney(int value) {
    UPlayerUtils::Save(kVideoByBuyMoneyKey, value);
}

// Opens the window for the current step. The outcome arrives later through callbacks, which move
// the step again.
void UserAppraiseScoreManager::SetBuyMonty(StoreCurrency currency, int costNum, engine::Callback<bool> result) {
    const int last = BuyMoneyType();
    // The step rises before any window opens. If no callback lowers it, the next shortage starts
    // one step higher: 0, 1, 2, and then 2 again because of the cap.
    SetBuyMoneyType(last + 1);
    const bool monthly = App::User()->DefaultMonthly()->IsPurchaseStillValid();
    // The video step does not pass result on: watching moves the ladder but does not report the
    // shortage as solved.
    if (last >= kLadderTop) {
        constexpr int kDiamondVideoBonus = 1, kCoinVideoBonus = 2;
        const int showType = currency == StoreCurrency::Soft ? kCoinVideoBonus : kDiamondVideoBonus;
        PanelControl::Instance()->giftVideoPop->Show(
            showType, {this, [this, last](bool watched) { OnLadderVideo(watched, last); }}, false);
    } else if (last == 1) {
        OpenLadderStepOne(currency, costNum, monthly, std::move(result));
    } else {
        OpenLadderStepZero(currency, costNum, monthly, std::move(result));
    }
}

void UserAppraiseScoreManager::OpenLadderStepOne(StoreCurrency currency, int costNum, bool monthly,
                                                 engine::Callback<bool> result) {
    PanelControl& panels = *PanelControl::Instance();
    if (!monthly) {
        panels._buyMoneyByMonthly->Show(currency, costNum,
                                        {this,
                                         [this, result](bool got) {
                                             // Either answer returns the ladder to step 0, but the
                                             // caller hears only of success.
                                             SetBuyMoneyType(0);
                                             if (got) result(true);
                                         }},
                                        2);
        return;
    }
    // For a player with a valid monthly purchase, the ladder is reset only when the currency was
    // actually obtained; otherwise the raised step stays.
    const engine::Callback<> gotCurrency{this, [this, result] {
                                             SetBuyMoneyType(0);
                                             result(true);
                                         }};
    constexpr int kShowType = 0, kChangeIndex = 1;
    // Any currency other than these two opens no window here.
    if (currency == StoreCurrency::Hard) {
        panels._giftDiamondDiscountPack->Show(costNum, kShowType, gotCurrency, kChangeIndex);
    } else if (currency == StoreCurrency::Soft) {
        panels._giftCoinDiscountPack->Show(costNum, kShowType, gotCurrency, kChangeIndex);
    }
}

void UserAppraiseScoreManager::OpenLadderStepZero(StoreCurrency currency, int costNum, bool monthly,
                                                  engine::Callback<bool> result) {
    PanelControl& panels = *PanelControl::Instance();
    if (!monthly) {
        panels._buyMoneyByMonthly->Show(currency, costNum,
                                        {this,
                                         [this, result](bool got) {
                                             SetBuyMoneyType(0);
                                             if (got) result(true);
                                         }},
                                        1);
        return;
    }
    // Unlike the other windows, the daily pack also reports a refusal to the caller. The ladder is
    // reset only after a purchase.
    const engine::Callback<bool> dailyBought{this, [this, result](bool bought) {
                                                 if (bought) SetBuyMoneyType(0);
                                                 result(bought);
                                             }};
    // A daily pack is offered only if its first item alone meets the cost: for 300, a pack of 300
    // qualifies and one of 250 does not. A null pack fails the test, and a pack must have at least
    // one item.
    const auto covers = [costNum](const engine::Ref<StoreItemPackData>& pack) {
        return pack && pack->Items().at(0).Amount() >= costNum;
    };
    if (currency == StoreCurrency::Hard && !App::HasDailyDiamondPackage() &&
        covers(App::User()->DailyDiamondPackage())) {
        panels._giftDailyDiamondPackage->Show(dailyBought, false);
    } else if (currency == StoreCurrency::Soft && !App::HasDailyCoinPackage() &&
               covers(App::User()->DailySoftPackage())) {
        panels._giftDailyCoinPackage->Show(dailyBought, false);
    } else {
        // The general purchase window takes every case in which no daily pack fits.
        panels._buyMoney->Show(currency, costNum, {this, [this, result] {
                                                       SetBuyMoneyType(0);
                                                       result(true);
                                                   }});
    }
}

// Two watched videos bring the player down one step. From step 2, the first makes the count 1 and
// keeps step 2; the second makes it 2, stores step 1 and clears the count. The count is saved, so
// the two may fall in different runs. A video that was not watched changes nothing.
void UserAppraiseScoreManager::OnLadderVideo(bool watched, int last) {
    if (!watched) return;
    SetWatchVideoByBuyMoney(WatchVideoByBuyMoney() + 1);
    if (WatchVideoByBuyMoney() < kLadderVideosToStepDown) {
        SetBuyMoneyType(last);
    } else {
        SetBuyMoneyType(last - 1);
        SetWatchVideoByBuyMoney(0);
    }
}
