/*
 * Gathers the small flows that connect the store's windows with the player's balance, the payer
 * score, the video ads and the shared reward popup. The functions keep no state of their own and
 * reach the App, ADControl and PanelControl singletons at each call. The two video flows differ in
 * who grants the reward: one only shows what the video gave, while the other adds the items itself
 * and saves before showing them.
 */
#include "game/store/StoreSteps.h"

#include "engine/services/Browser.h"
#include "engine/services/Settings.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/rewards/BaseDataUtils.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/QVNSDK.h"
#include "game/sdk/pay/UPayItem.h"
#include "game/store/monthly/MonthlyItemData.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"
#include "game/ui/windows/Window.h"

namespace Menu {

namespace {

// By default the pages of the offline publisher, which it shows inside the game.
const engine::Setting<std::string> kPrivacyPolicyUrl("store.privacyPolicyUrl", "inproc://publisher/privacy");
const engine::Setting<std::string> kTermsOfServiceUrl("store.termsOfServiceUrl", "inproc://publisher/terms");

// Counted in places along the pack list, not in amounts of currency.
std::size_t ExtraSizesForPayerGrade() {
    switch (UserAppraiseScoreManager::Instance()->GetUserScoreGrade()) {
        case UserScoreGrade::大额付费用户: return 2;
        case UserScoreGrade::中额付费用户: return 1;
        default: return 0;
    }
}

}  // namespace

int StoreSteps::Balance(StoreCurrency currency) {
    if (currency == StoreCurrency::Iap) return 0;
    // Whatever is neither Iap nor Hard reads the soft balance, so a currency added to the enum
    // would land here too.
    return currency == StoreCurrency::Hard ? App::User()->HardCurrency() : App::User()->SoftCurrency();
}

StoreSteps::Pack StoreSteps::PackCovering(const std::vector<Pack>& packs, int shortfall, bool forPayerGrade) {
    const auto covers = [shortfall](const Pack& pack) {
        // Packs without a currency line never count as covering.
        return pack->CurrencyLine() && pack->CurrencyLine()->Amount() >= shortfall;
    };
    const std::size_t fitting = std::ranges::find_if(packs, covers) - packs.begin();
    // For amounts 100, 500, 1200 and 3000 and a shortfall of 400, the index is 1, and a big
    // payer's two extra sizes make it 3. A shortfall of 5000 gives 4, which is cut back to 3. With
    // an empty list, at() throws.
    return packs.at(std::min(fitting + (forPayerGrade ? ExtraSizesForPayerGrade() : 0), packs.size() - 1));
}

void StoreSteps::ReportDeclined(const StoreItemPackData* pack, bool beUserSelf) {
    // Nothing is scored on the domestic Android edition, nor for a pack that has no real-money
    // product.
    if (UserAppraiseScoreManager::Edition() == APP_Version::国内Android || !pack || !pack->PayItem()) return;
    UserAppraiseScoreManager::Instance()->UpdateUserScore(ScoreType::计费点, pack->PayItem()->chargeId, beUserSelf,
                                                          false);
}

void StoreSteps::WatchVideoForReward(WatchVideoType type, WatchVideoSite site, bool rewardPanel,
                                     engine::Ref<GetRewardPopup> popup) {
    if (!popup) popup = PanelControl::Instance()->_getRewardPop;
    // The callback holds its own reference to the popup, because the video ends long after this
    // call has returned. An unfinished video shows nothing.
    const auto showRewards = [type, popup](bool watched) {
        if (watched) popup->Show(ADControl::instance()->GetWatchVideoReward(type), nullptr, true);
    };
    ADControl::instance()->SetControlWatchVideo(type, site, false, {popup, showRewards}, rewardPanel, true);
}

void StoreSteps::WatchVideoInsteadOfBuying(engine::Ref<Window> offer, std::size_t droppedLine) {
    const auto onVideoEnded = [offer, droppedLine](bool watched) {
        // Without a finished video the offer closes at once, and nothing is granted.
        if (!watched) return offer->Dismiss();
        std::vector<LItemData> rewards = ADControl::instance()->GetWatchVideoReward(WatchVideoType::主界面弹出视频);
        // Counts from 0. An index past the end drops nothing, so the player then keeps every line.
        if (droppedLine < rewards.size()) rewards.erase(rewards.begin() + droppedLine);
        BaseDataUtils::AddLItemData(rewards);
        // Saved before the popup opens, so the reward does not depend on the player closing it.
        App::SaveGame();
        PanelControl::Instance()->_getRewardPop->Show(rewards, {offer, &Window::Dismiss}, true);
    };
    ADControl::instance()->SetWatchVideo(WatchVideoSite::强弹视频, {offer, onVideoEnded}, true);
}

void StoreSteps::ShowMonthlyCardRewards() {
    const MonthlyItemData& card = *App::User()->DefaultMonthly();
    // The player must have a default monthly card, as it is dereferenced unchecked.
    PanelControl::Instance()->_getRewardPop->Show(Utils::ConcatLists(card.FirstRewards(), card.DailyRewards()), nullptr,
                                                  false, false, true);
}

std::string StoreSteps::TimeToNextDay() {
    const engine::DateTime now = AppDateTime::UtcNow();
    // Counts to the next UTC midnight, not the local one: at 22:30:00 UTC there are 5400 seconds
    // left.
    return App::AdjustTimeByHour(static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds()));
}

void StoreSteps::AnnounceFullEnergy() {
    QVNSDK::sendPushAtTime("Ostrellan", engine::Localization::Get("EnergyFullPushContext"),
                           engine::DateTime::Now().AddSeconds(1));
}

void StoreSteps::OpenPrivacyPolicy() {
    engine::Browser::Get().OpenUrl(kPrivacyPolicyUrl.Get());
}

void StoreSteps::OpenTermsOfService() {
    engine::Browser::Get().OpenUrl(kTermsOfServiceUrl.Get());
}

}  // namespace Menu
