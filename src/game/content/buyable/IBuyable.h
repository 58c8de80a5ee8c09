#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"
#include "game/content/items/Identity.h"
#include "game/content/items/LItemData.h"

struct UPayItem;

/// Store::Currency. Iap is real money.
NAMED_ENUM(StoreCurrency, Iap, Soft, Hard);

/// Anything the store sells. A price that is absent means "not sold for that".
class IBuyable : public virtual INamed, public virtual IUniquelyIdentified {
public:
    /// What it would give or cost has changed.
    engine::Event<> BuyApplyChanged;

    /// Names the real-money product in the pay configuration.
    virtual LItemData BuyItemCost() const = 0;
    virtual const UPayItem* PayItem() const = 0;
    virtual std::optional<int> SoftCurrencyCost() const = 0;
    virtual std::optional<int> HardCurrencyCost() const = 0;
    /// The price in coins or in diamonds.
    std::optional<int> CostIn(StoreCurrency currency) const {
        return currency == StoreCurrency::Hard ? HardCurrencyCost() : SoftCurrencyCost();
    }
    /// The wait after a purchase with coins.
    virtual engine::TimeSpan DeliveryTime() const = 0;
    /// The diamonds that skip the whole wait.
    virtual std::optional<int> SkipDeliveryCost() const = 0;

    virtual void BuyApply(int quantity) = 0;
    virtual bool CanBuyApply(int quantity) const = 0;
};

class IDiscountableBuyable : public IBuyable {
public:
    /// The prices before the discount.
    virtual std::optional<int> IntegralSoftCurrencyCost() const = 0;
    virtual std::optional<int> IntegralHardCurrencyCost() const = 0;
    /// A fraction of the price.
    virtual float Discount() const = 0;
    virtual void SetDiscount(float discount) = 0;
};
