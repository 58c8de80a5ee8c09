/*
 * Keeps a certificate's purchase and last-reward dates in the preferences and decides from them
 * whether today's reward is due. Start records the purchase and pays at once; GetDailyReward pays
 * on later days and refuses a date already paid.
 */
#include "game/store/packs/SniperCertificatePack.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/time/TimeDataManager.h"
#include "game/tools/UDataSupport.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace {

constexpr std::string_view kBuyDateKey = "SniperCertificatePack_BuyDateTime";
constexpr std::string_view kRewardDateKey = "SniperCertificatePack_RewardDateTime";

}  // namespace

REGISTER_TYPE(SniperCertificatePack);

void SniperCertificatePack::Reflect(engine::Type<SniperCertificatePack>& type) {
    type.Field("_dailyRewardDatas", &SniperCertificatePack::_dailyRewardDatas);
}

engine::DateTime SniperCertificatePack::SaveBuyDateTime() {
    return UPlayerUtils::GetDate(kBuyDateKey);
}

engine::DateTime SniperCertificatePack::SaveRwardDateTime() {
    return UPlayerUtils::GetDate(kRewardDateKey);
}

int SniperCertificatePack::CuyBuyDays() const {
    return beHasSniperCertificatePack ? -1 : (TimeDataManager::NowTime() - SaveBuyDateTime()).Days();
}

bool SniperCertificatePack::CanGetReward() const {
    // Day 0 to day 30 gives 31 days. A missing purchase date is the earliest one, so the count is
    // far above that and the answer is no.
    return beHasSniperCertificatePack || (TimeDataManager::isServerTime() && CuyBuyDays() < Days);
}

void SniperCertificatePack::Start() {
    // Set first, so that CanGetReward lets the first payment through without asking for the
    // server's time.
    beHasSniperCertificatePack = true;
    UPlayerUtils::SaveDate(kBuyDateKey, TimeDataManager::NowTime());
    GetDailyReward(false);
}

void SniperCertificatePack::GetDailyReward(bool rewardPanel) {
    const engine::DateTime now = TimeDataManager::NowTime();
    // Dates are compared, not hours: paid at 23:50, the next reward is due at 00:10.
    if (!CanGetReward() || SaveRwardDateTime().Date() == now.Date()) return;
    for (const LItemData& line : _dailyRewardDatas) UDataSupport::Instance()->AddItemCount(line.id(), line.count);
    UPlayerUtils::SaveDate(kRewardDateKey, now);
    App::SaveGame();
    if (rewardPanel)
        PanelControl::Instance()->_getRewardPop->Show(_dailyRewardDatas, nullptr, false, false, false, true);
}
