#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/content/buyable/BuyableInfo.h"
#include "game/store/StoreOrder.h"
#include "game/store/iap/Iap.h"

class IapProcessing;
class StoreItemPackData;

/// The registry of everything the game sells, and the only place where a purchase is checked and carried out.
class Store : public engine::Component, public Framework::ISaveable {
public:
    using IBuyable = ::IBuyable;
    using IDiscountableBuyable = ::IDiscountableBuyable;
    using BuyableInfo = ::BuyableInfo;
    using Currency = StoreCurrency;
    using Order = StoreOrder;
    using Item = engine::Ref<IBuyable>;
    using OrderPtr = std::shared_ptr<Order>;

    NESTED_ENUM(BuyResult, Succeeded = 1, SucceededDeliveryPending = 2, FailedIap = -1, FailedIapAlreadyOwned = -2,
                FailedNotEnoughCurrency = -3, FailedCurrencyNotAvailable = -4, FailedCantBuyApply = -5,
                FailedWaitingDelivery = -6, FailedIAPNotAvailable = -7);
    NESTED_ENUM(SaveTag, PendingOrders, IapNonConsumableLog);

    static constexpr bool IsSuccess(BuyResult result) { return result >= BuyResult::Succeeded; }

    static void Reflect(engine::Type<Store>& type);

    /// After every completed purchase, with the quantity.
    engine::Event<Item, int, Currency> ItemBought;
    /// Nothing raises it.
    engine::Event<Item> ItemUpdated;
    /// Once a second for each pending order, and with true when it has been delivered.
    engine::Event<OrderPtr, bool> OrderUpdated;

    /// Throws std::invalid_argument for a unique id that is registered already.
    void Register(Item item);
    const std::vector<Item>& Items() const { return _items; }
    Item FindUniqueId(const std::string& uniqueId) const;
    Item GetItemWithIapId(const IapId&) const { return nullptr; }

    BuyResult CanBuy(Item item, Currency currency, int quantity = 1) const;
    /// Answers at once for coins and diamonds, and after the payment for real money. `beSelf` tells the payer score
    /// that the player sought the purchase out.
    void Buy(Item item, engine::Callback<BuyResult> result, Currency currency, int quantity = 1, bool beSelf = false);

    // Timed orders.
    const std::vector<OrderPtr>& PendingOrders() const { return _pendingOrders; }
    OrderPtr GetPendingOrderForItem(const IBuyable* item) const;
    /// False unless it is pending. Whether it is ready is the caller's concern.
    bool DeliverOrder(OrderPtr order);
    bool DeliverOrder(Item item) { return DeliverOrder(GetPendingOrderForItem(item)); }
    /// Without `now`, these go by the trusted clock.
    BuyResult CanBuyInstantDelivery(const OrderPtr& order, std::optional<engine::DateTime> now = {}) const;
    BuyResult CanBuyInstantDelivery(Item item, std::optional<engine::DateTime> now = {}) const {
        return CanBuyInstantDelivery(GetPendingOrderForItem(item), now);
    }
    BuyResult BuyInstantDelivery(OrderPtr order, std::optional<engine::DateTime> now = {});
    BuyResult BuyInstantDelivery(Item item, std::optional<engine::DateTime> now = {}) {
        return BuyInstantDelivery(GetPendingOrderForItem(item), now);
    }

    // Real money (StoreIap.cpp).
    /// `result` gets true once the payment has gone through and the item has been granted and saved.
    void BuyIap(const UPayItem* payItem, Item item, engine::Callback<bool> result, int quantity, bool beSelf);
    void OnTransactionSucceeded(Item item, int quantity);
    void RestoreIapPurchases();
    /// From the start of a restore until its message has gone.
    bool Processing() const { return _processing; }
    /// Nothing sets it.
    Iap::BuyResult LastIapBuyResult() const { return _lastIapBuyResult; }
    /// Leaves the busy overlay's message up for a while, then closes it and answers whether the request succeeded.
    /// Nothing starts it: the publisher's payment answers purchases.
    engine::Routine FinishBuyIap(Iap::Id id, Iap::BuyResult r, engine::Callback<bool> result);

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    using Pack = engine::Ref<StoreItemPackData>;

    /// Prices come from the publisher's payment, so what the plug-in reports of a product changes nothing.
    void OnProductInfoReceived(const Iap::Id&, const Iap::ProductInfo&) {}

    BuyResult CanBuyWithRealMoney(const IBuyable& item) const;
    bool IsOfferedInPriceGroup(const IBuyable& item) const;
    void OnPurchasesRestored(bool succeeded, int count);
    engine::Routine CloseMessageLater();

    engine::Ref<IapProcessing> _processingIndicator;
    float _showMessageTime = 0;
    Pack _fiveDollarSoftIAP;
    Pack _sixDollarSoftIAP;
    Pack _eightDollarSoftIAP;
    Pack _fiveDollarHardIAP;
    Pack _sixDollarHardIAP;
    Pack _eightDollarHardIAP;

    std::vector<Item> _items;
    std::unordered_map<std::string, Item> _itemsByUniqueId;
    std::vector<OrderPtr> _pendingOrders;
    /// Only loading fills it.
    std::vector<Item> _iapNonConsumableLog;
    bool _processing = false;
    engine::Ref<Iap> _iap;
    bool _restoringPurchases = false;
    int _numRestoredPurchases = 0;
    Iap::BuyResult _lastIapBuyResult = Iap::BuyResult::Unknown;
};
