/*
 * Checks purchases and carries them out. Buy asks CanBuy first, then either hands a real-money
 * purchase to BuyIap or charges the wallet and grants the item, at once or as a pending order.
 * OnFrame advances the pending orders, and DeliverOrder takes them off the list, also for a paid
 * instant delivery. Items must be registered before Load, which finds the saved orders and the log
 * of owned items by unique id.
 */
#include "game/store/Store.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/sdk/USDKUtils.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/iap/IapProcessing.h"
#include "game/store/packs/StoreItemPackData.h"

namespace {

// Anything but Hard gives the soft wallet, so Iap has to be dealt with before this is called, as
// CanBuy and Buy do.
ItemData& WalletOf(Store::Currency currency) {
    return currency == Store::Currency::Hard ? *App::User()->HardCurrencyData() : *App::User()->SoftCurrencyData();
}

// An item that is none of these three kinds is logged with the Null id.
ItemID ItemIdOf(Store::Item item) {
    if (const auto part = item.As<UpgradablePart>()) return part->PartNameID();
    if (const auto weapon = item.As<WeaponData>()) return weapon->itemID();
    if (const auto pack = item.As<StoreItemPackData>()) return pack->ItemId();
    return ItemID::Null;
}

void ReportSpending(Store::Item item, Store::Currency currency, int amount) {
    const UPayReason reason = item.As<UpgradablePart>() ? UPayReason::升级物品 : UPayReason::购买物品;
    const ULogData record =
        ULogData::Get(reason, static_cast<int>(ItemIdOf(item)), 1, USDKUtils::UCommon::TopChargePageId());
    USDKUtils::ULogSender::sendConsumeLogWithoutUseUPay(amount, static_cast<int>(WalletOf(currency).itemID()), record);
    Analytics::LogItemPurchased(item, currency);
}

void PlayLevelUpSound() {
    // A missing audio manager or clip only means silence; the purchase goes on.
    const engine::Ref<AudioManager> audio = AudioManager::Instance();
    if (audio && audio->LevelUpClip()) audio->PlayAudio(audio->LevelUpClip()->AssetName());
}

}  // namespace

REGISTER_TYPE(Store);

void Store::Reflect(engine::Type<Store>& type) {
    type.Field("_processingIndicator", &Store::_processingIndicator)
        .Field("_showMessageTime", &Store::_showMessageTime)
        .Field("_fiveDollarSoftIAP", &Store::_fiveDollarSoftIAP)
        .Field("_sixDollarSoftIAP", &Store::_sixDollarSoftIAP)
        .Field("_eightDollarSoftIAP", &Store::_eightDollarSoftIAP)
        .Field("_fiveDollarHardIAP", &Store::_fiveDollarHardIAP)
        .Field("_sixDollarHardIAP", &Store::_sixDollarHardIAP)
        .Field("_eightDollarHardIAP", &Store::_eightDollarHardIAP);
}

void Store::Register(Item item) {
    // emplace leaves an existing entry untouched, and the throw comes before the push, so the map
    // and the list keep the same items.
    if (!_itemsByUniqueId.emplace(item->UniqueId(), item).second) {
        throw std::invalid_argument(fmt::format("Duplicated item UniqueId: {}({})", item->Name(), item->UniqueId()));
    }
    _items.push_back(item);
}

Store::Item Store::FindUniqueId(const std::string& uniqueId) const {
    return Utils::Fetch(_itemsByUniqueId, uniqueId);
}

Store::BuyResult Store::CanBuy(Item item, Currency currency, int quantity) const {
    if (quantity < 0 || !item->CanBuyApply(quantity)) return BuyResult::FailedCantBuyApply;
    // One order per item: while it is pending, the item cannot be bought again in any currency.
    if (GetPendingOrderForItem(item)) return BuyResult::FailedWaitingDelivery;
    if (currency == Currency::Iap) return CanBuyWithRealMoney(*item);

    const std::optional<int> unitPrice = item->CostIn(currency);
    if (!unitPrice) return BuyResult::FailedCurrencyNotAvailable;
    // The product is taken in 64 bits because it could overflow an int: 3 items at 1,000,000,000
    // make 3,000,000,000, above the int limit of 2,147,483,647.
    if (std::int64_t{quantity} * *unitPrice > WalletOf(currency).Amount()) return BuyResult::FailedNotEnoughCurrency;
    // Only soft currency waits. The same item paid for with hard currency is granted at once,
    // whatever its delivery time.
    const bool waits = currency == Currency::Soft && item->DeliveryTime() != engine::TimeSpan::Zero();
    return waits ? BuyResult::SucceededDeliveryPending : BuyResult::Succeeded;
}

Store::BuyResult Store::CanBuyWithRealMoney(const IBuyable& item) const {
    if (!item.PayItem()) return BuyResult::FailedCurrencyNotAvailable;
    if (Utils::Contains(_iapNonConsumableLog, &item)) return BuyResult::FailedIapAlreadyOwned;
    return IsOfferedInPriceGroup(item) ? BuyResult::Succeeded : BuyResult::FailedIAPNotAvailable;
}

bool Store::IsOfferedInPriceGroup(const IBuyable& item) const {
    const ABTestHex group = App::IAPPricingGroup();
    const auto isEither = [&item](const IBuyable* soft, const IBuyable* hard) {
        // Compares addresses, so the packs set on the store must be the very objects that are
        // sold. A field left empty matches nothing.
        return &item == soft || &item == hard;
    };
    // F is offered everything. B gets the six-dollar packs and C the eight-dollar ones, each in
    // place of the five-dollar packs, which the remaining groups get. For B the tests below give
    // false for five, true for six and false for eight. Items outside these six are offered to
    // each group.
    if (group == ABTestHex::F) return true;
    if (isEither(_fiveDollarSoftIAP, _fiveDollarHardIAP)) return group != ABTestHex::B && group != ABTestHex::C;
    if (isEither(_sixDollarSoftIAP, _sixDollarHardIAP)) return group == ABTestHex::B;
    if (isEither(_eightDollarSoftIAP, _eightDollarHardIAP)) return group == ABTestHex::C;
    return true;
}

void Store::Buy(Item item, engine::Callback<BuyResult> result, Currency currency, int quantity, bool beSelf) {
    const BuyResult verdict = CanBuy(item, currency, quantity);
    if (!IsSuccess(verdict)) return result(verdict);
    if (currency == Currency::Iap) {
        // The callback is captured by copy because the payment can answer after Buy has returned.
        // The wallet steps below are not run for real money.
        const auto answer = [result](bool paid) {
            engine::Log::Info("USDK PayBack  {}", engine::ToText(paid));
            result(paid ? BuyResult::Succeeded : BuyResult::FailedIap);
        };
        return BuyIap(item->PayItem(), item, {this, answer}, quantity, beSelf);
    }

    // From here on a failing listener must not leave the player with the bill and without the goods.
    const int price = quantity * *item->CostIn(currency);
    engine::Guarded(this, [&] { WalletOf(currency).AddAmount(-price); });
    engine::Guarded(this, [&] { ReportSpending(item, currency, price); });
    if (item.As<UpgradablePart>()) PlayLevelUpSound();
    if (verdict == BuyResult::SucceededDeliveryPending) {
        _pendingOrders.push_back(std::make_shared<Order>(item, AppDateTime::UtcNow(), quantity));
    } else {
        engine::Guarded(this, [&] { item->BuyApply(quantity); });
    }
    engine::Guarded(this, [&] { ItemBought(item, quantity, currency); });
    engine::Guarded(this, [&] { result(verdict); });
    // Saved last, so the charge, the goods or order, and whatever the listeners changed go into
    // the same save.
    App::SaveGame();
}

Store::OrderPtr Store::GetPendingOrderForItem(const IBuyable* item) const {
    // A null item gives a null order, which DeliverOrder and CanBuyInstantDelivery then refuse
    // because it is not in the list.
    if (!item) return nullptr;
    return Utils::FirstOrNone(_pendingOrders,
                              [item](const OrderPtr& order) { return order->Item()->UniqueId() == item->UniqueId(); });
}

void Store::OnWake() {
    // The event forgets the store when it goes.
    _iap = GetComponent<Iap>();
    if (_iap) _iap->ProductInfoReceived.Add(this, &Store::OnProductInfoReceived);
}

void Store::OnFrame() {
    // While the clock is invalid the orders stand still.
    if (_pendingOrders.empty() || AppDateTime::Invalid()) return;
    const engine::DateTime now = AppDateTime::UtcNow();
    // Loops over a copy, because a listener of OrderUpdated may deliver an order, and erasing from
    // the list during the loop would invalidate its iterators.
    for (const OrderPtr& order : std::vector(_pendingOrders)) {
        if (order->Update(now)) OrderUpdated(order, false);
    }
}

bool Store::DeliverOrder(OrderPtr order) {
    // Taking the order off the list first means a second call, even from within BuyApply, returns
    // false and grants nothing. The parameter is a copy of the pointer, which keeps the order
    // alive after the erase.
    if (std::erase(_pendingOrders, order) == 0) return false;
    engine::Guarded(this, [&] { order->Item()->BuyApply(order->Quantity()); });
    App::SaveGame();
    OrderUpdated(order, true);
    return true;
}

Store::BuyResult Store::CanBuyInstantDelivery(const OrderPtr& order, std::optional<engine::DateTime> now) const {
    if (!Utils::Contains(_pendingOrders, order)) return BuyResult::FailedCantBuyApply;
    const std::optional<int> price = order->GetInstantDeliveryCost(now.value_or(AppDateTime::UtcNow()));
    if (!price) return BuyResult::FailedCurrencyNotAvailable;
    return App::User()->HardCurrency() < *price ? BuyResult::FailedNotEnoughCurrency : BuyResult::Succeeded;
}

Store::BuyResult Store::BuyInstantDelivery(OrderPtr order, std::optional<engine::DateTime> now) {
    // The time is fixed once, so the check and the price below refer to the same moment. With two
    // clock readings the cost could differ from the one that was approved.
    now = now.value_or(AppDateTime::UtcNow());
    const BuyResult verdict = CanBuyInstantDelivery(order, now);
    if (!IsSuccess(verdict)) return verdict;
    const int price = *order->GetInstantDeliveryCost(*now);
    engine::Guarded(this, [&] { App::User()->AddHardCurrency(-price); });
    engine::Guarded(this, [&] { Analytics::LogInstantDeliveryPurchased(order->Item(), price); });
    // Comes after the charge, so the save inside DeliverOrder holds both the payment and the
    // goods.
    DeliverOrder(order);
    return verdict;
}

Framework::SaveValue Store::Save(const Framework::SaveDocument&) {
    Framework::SaveArray orders;
    // Orders write themselves, while the log keeps just the unique ids, which Load turns back into
    // items.
    for (const OrderPtr& order : _pendingOrders) orders.Add(order->Save());
    Framework::SaveArray log;
    for (const Item& item : _iapNonConsumableLog) log.Add(item->UniqueId());
    Framework::SaveObject save;
    save.Set(SaveTag::PendingOrders, std::move(orders));
    save.Set(SaveTag::IapNonConsumableLog, std::move(log));
    return save;
}

void Store::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    // The trusted clock has not woken yet, so this is the device's time.
    const engine::DateTime now = AppDateTime::UtcNow();
    for (const Framework::SaveValue& saved : save[SaveTag::PendingOrders].Elements()) {
        const Item item = FindUniqueId(saved[Order::SaveTag::Item].ToText());
        // A saved id that is no longer registered finds no item, and its order is dropped; the log
        // below treats such ids the same way.
        if (item) _pendingOrders.push_back(std::make_shared<Order>(Order::Load(saved, item, now)));
    }
    for (const Framework::SaveValue& saved : save[SaveTag::IapNonConsumableLog].Elements()) {
        if (const Item item = FindUniqueId(saved.ToText())) _iapNonConsumableLog.push_back(item);
    }
}
