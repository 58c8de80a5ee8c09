/*
 * Runs a monthly card on two dates: the start of the card and the day up to which it has been
 * paid. Gaining the item reaches CheckMonthlyDataBought through AmountChanged, which sets both
 * dates, pays and uses the item up. The other questions compare those dates with the game clock,
 * and Collect moves the paid date forward. MinValue in _boughtAt stands for no card.
 */
#include "game/store/monthly/MonthlyItemData.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/time/TimeDataManager.h"
#include "game/content/rewards/BaseDataUtils.h"
#include "game/tools/UDataSupport.h"

namespace {

constexpr std::string_view kBoughtAtKey = "SaveTag.BoughtAt";
constexpr std::string_view kCollectedAtKey = "SaveTag.CollectedAt";

}  // namespace

REGISTER_TYPE(MonthlyItemData);

void MonthlyItemData::Reflect(engine::Type<MonthlyItemData>& type) {
    type.Base<ItemData>()
        .Field("_firstRewards", &MonthlyItemData::_firstRewards)
        .Field("_dailyRewards", &MonthlyItemData::_dailyRewards)
        .Field("_notificationMessageAlmostGone", &MonthlyItemData::_notificationMessageAlmostGone)
        .Field("_notificationMessagePrizeReady", &MonthlyItemData::_notificationMessagePrizeReady);
}

// The shift to local time is in _boughtAt too and so cancels out. For a purchase at 18:00 the
// count starts at 00:00 of that date, so 01:00 on the next date, 25 hours later, is day 1.
int MonthlyItemData::CurrentDay() const {
    return TimeDataManager::Instance() ? (TimeDataManager::NowTime().ToLocalTime() - _boughtAt).Days() : 0;
}

bool MonthlyItemData::IsPurchaseStillValid() const {
    return HasCard() && (TimeDataManager::NowTime() - _boughtAt).TotalDays() < Days;
}

bool MonthlyItemData::IsPrizeAvailable() const {
    return HasCard() && !HasCollectedToday() && TimeDataManager::isServerTime();
}

void MonthlyItemData::OnEnable() {
    ItemData::OnEnable();
    AmountChanged.Add(this, &MonthlyItemData::OnMonthlyAmountChanged);
}

void MonthlyItemData::OnMonthlyAmountChanged(int /*oldAmount*/, int /*newAmount*/) {
    CheckMonthlyDataBought();
}

void MonthlyItemData::CheckMonthlyDataBought() {
    if (IsPurchaseStillValid() || !Owned()) return;
    // Equal dates mark day 0 as collected, which GiveDailyPrize(1) pays below. They come before
    // AddAmount(-1), so that a change event from that call finds a running card and returns
    // instead of activating again.
    _boughtAt = _collectedAt = TimeDataManager::NowTime().Date().ToLocalTime();
    _hasShownOffer = false;
    GiveFirstPrize();
    GiveDailyPrize(1);
    AddAmount(-1);
    App::SaveGame();
    OnPurchased();
}

void MonthlyItemData::ApplyCollectedNow() {
    // Counted from the purchase rather than stamped with today, or a change of time zone would pay a day again.
    _collectedAt = _boughtAt.AddDays(std::max(CurrentDay(), CollectedDay()));
}

void MonthlyItemData::Collect(int num) {
    // The caller works out num beforehand, as this line uses up DaysToCollect. On day 5 with day 3
    // paid, num is 2 and the paid day becomes 5.
    ApplyCollectedNow();
    // From day 30 on this payout is the last, and clearing the dates leaves no card.
    if (CurrentDay() >= Days) _boughtAt = _collectedAt = engine::DateTime::MinValue();
    GiveDailyPrize(num);
}

void MonthlyItemData::GiveFirstPrize() const {
    BaseDataUtils::AddLItemData(_firstRewards);
}

void MonthlyItemData::GiveDailyPrize(int days) const {
    for (const LItemData& line : _dailyRewards) UDataSupport::Instance()->AddItemCount(line.id(), days * line.Count());
}

bool MonthlyItemData::ShouldShowPopupOffer() {
    // A running card ends the test before the exchange, so the flag keeps its value until the card
    // has run out.
    if (IsPurchaseStillValid() || std::exchange(_hasShownOffer, true)) return false;
    App::SaveGame();
    return true;
}

std::vector<SimpleNotification> MonthlyItemData::Notifications() {
    if (!IsPurchaseStillValid() || CurrentDay() >= Days) return {};
    // On day 4 the ready message is due as day 5 begins, the other an hour before day 6 does.
    const engine::DateTime tomorrow = _boughtAt.AddDays(CurrentDay() + 1);
    return {{engine::Localization::Get(_notificationMessagePrizeReady), tomorrow},
            {engine::Localization::Get(_notificationMessageAlmostGone), tomorrow.AddDays(1).AddHours(-1)}};
}

Framework::SaveValue MonthlyItemData::Save(const Framework::SaveDocument&) {
    UPlayerUtils::SaveDate(kBoughtAtKey, _boughtAt);
    UPlayerUtils::SaveDate(kCollectedAtKey, _collectedAt);
    Framework::SaveObject save;
    save.Set(SaveTag::HasShownOffer, _hasShownOffer);
    return save;
}

void MonthlyItemData::OnDisable() {
    _hasShownOffer = true;
    AmountChanged.Remove(this, &MonthlyItemData::OnMonthlyAmountChanged);
    ItemData::OnDisable();
}

void MonthlyItemData::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    _boughtAt = UPlayerUtils::GetDate(kBoughtAtKey);
    _collectedAt = UPlayerUtils::GetDate(kCollectedAtKey);
    _hasShownOffer = save.Entries().Get(SaveTag::HasShownOffer, _hasShownOffer).ToBool();
    engine::Log::Error("Load BoughtAt  {}", _boughtAt.ToString());
    engine::Log::Error("Load CollectedAt  {}", _collectedAt.ToString());
    engine::Log::Error("Load CurrentDay  {}", CurrentDay());
    if (TimeDataManager::Instance())
        engine::Log::Error("Load TimeDataManager  {}", TimeDataManager::NowTime().ToString());
}
