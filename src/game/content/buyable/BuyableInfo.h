#pragma once

#include <optional>

#include "game/app/utils/TimeUtils.h"
#include "game/content/buyable/IapId.h"
#include "game/content/items/LItemData.h"

struct UPayItem;

/// Store::BuyableInfo: the authored prices of a weapon, an upgrade or a pack.
class BuyableInfo {
public:
    static void Reflect(engine::Type<BuyableInfo>& type);

    std::optional<int> SoftCurrencyCost() const { return Offered(_softCurrencyCost); }
    void SetSoftCurrencyCost(int cost) { _softCurrencyCost = cost; }
    std::optional<int> HardCurrencyCost() const { return Offered(_hardCurrencyCost); }
    void SetHardCurrencyCost(int cost) { _hardCurrencyCost = cost; }
    std::optional<int> SkipDeliveryCost() const { return Offered(_skipDeliveryCost); }
    void SetSkipDeliveryCost(std::optional<int> cost) { _skipDeliveryCost = cost.value_or(NotOffered); }
    engine::TimeSpan DeliveryTime() const { return _deliveryTime; }
    void SetDeliveryTime(engine::TimeSpan time) { _deliveryTime.SetFromTimeSpan(time); }

    const IapId& GetIapId() const { return _iapId; }
    const LItemData& BuyCostItem() const { return _buyCostItem; }
    /// Null when the pay configuration has no row for the cost item.
    const UPayItem* PayItem() const;

    /// The copy has no cost item, and so is not sold for real money.
    BuyableInfo Clone() const;

private:
    static constexpr int NotOffered = -1;

    static std::optional<int> Offered(int cost) { return cost == NotOffered ? std::nullopt : std::optional(cost); }

    IapId _iapId;
    LItemData _buyCostItem;
    int _softCurrencyCost = NotOffered;
    int _hardCurrencyCost = NotOffered;
    Utils::TimeSpanWrapper _deliveryTime;
    int _skipDeliveryCost = NotOffered;
};

/// A price times a factor, in single precision and truncated. No price stays no price.
std::optional<int> ScaledPrice(std::optional<int> price, float factor, float secondFactor = 1);
