#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/content/items/ItemData.h"
#include "game/content/items/LItemData.h"
#include "game/services/notifications/INotificationScheduler.h"

/// A monthly card. Gaining the item activates the card and uses the item up; the card then pays on the day of its
/// purchase and on the thirty after it, by the server game clock.
class MonthlyItemData : public ItemData, public INotificationScheduler {
public:
    NESTED_ENUM(SaveTag, BoughtAt, CollectedAt, HasShownOffer);

    static constexpr int Days = 30;

    static void Reflect(engine::Type<MonthlyItemData>& type);

    engine::Event<> OnPurchased;

    /// Line 0 is diamonds and line 1 coins.
    const std::vector<LItemData>& FirstRewards() const { return _firstRewards; }
    const std::vector<LItemData>& DailyRewards() const { return _dailyRewards; }

    /// Days count from 0, the day of the purchase.
    int CurrentDay() const;
    int CollectedDay() const { return (_collectedAt - _boughtAt).Days(); }
    int DaysLeft() const { return Days - CollectedDay() - (HasCollectedToday() ? 1 : 0); }
    bool IsPurchaseStillValid() const;
    /// Also for days left over from a card that has run out.
    bool IsPrizeAvailable() const;
    bool HasCollectedToday() const { return CollectedDay() >= CurrentDay(); }
    /// How many days Collect should pay to catch up.
    int DaysToCollect() const { return std::min(CurrentDay(), Days) - CollectedDay(); }

    /// Activates a card that has just been gained. Nothing calls it.
    void OnAppDateTimeValidated() { CheckMonthlyDataBought(); }
    /// Pays that many days and counts everything up to today as collected.
    void Collect(int num);
    /// True once after a card has run out.
    bool ShouldShowPopupOffer();
    std::vector<SimpleNotification> Notifications() override;

    /// The dates are kept in the preferences, and the amount is not kept.
    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnEnable() override;
    /// Until the next purchase the card counts as offered.
    void OnDisable() override;

private:
    bool HasCard() const { return _boughtAt > engine::DateTime::MinValue(); }
    void OnMonthlyAmountChanged(int oldAmount, int newAmount);
    void CheckMonthlyDataBought();
    void ApplyCollectedNow();
    void GiveFirstPrize() const;
    void GiveDailyPrize(int days) const;

    std::vector<LItemData> _firstRewards;
    std::vector<LItemData> _dailyRewards;
    std::string _notificationMessageAlmostGone;
    std::string _notificationMessagePrizeReady;

    engine::DateTime _boughtAt;
    engine::DateTime _collectedAt;
    bool _hasShownOffer = true;
};
