/*
 * Settles a deal in a fixed order of payment and answers through its callback. The overloads that
 * take a price row build a Deal and call Enter, which finds the row and fills the log record;
 * dealPay then tries materials, one currency, real money and last a free grant. A deal that needs
 * real money hands a copy of itself to UPayment and is resolved again once the charge is paid. The
 * overloads without a row go straight to UPayment, which runs one charge at a time.
 */
#include "game/sdk/pay/UPay.h"

#include "engine/core/Text.h"
#include "game/sdk/logs/ULogManager.h"
#include "game/sdk/pay/UPayment.h"
#include "game/sdk/pay/UPaymentSDK.h"
#include "game/tools/UInnerDataManager.h"

namespace USDKUtils::UPay {
namespace {

/// One priced deal. While a real-money charge runs for it, the charge's callback holds a copy.
struct Deal {
    void Enter(int pageId);
    /// `paidChargeId` is given when the deal is resolved again after its charge was paid.
    void dealPay(std::optional<int> paidChargeId = {}) const;

    bool TryMaterials() const;
    /// False when the deal goes on to real money.
    bool SettleInCurrency(int currency, int price) const;
    void Charge(int chargeItemId, int chargeCount, UDealPayReason chargeReason, UPayResultCode failure) const;
    void Grant(const std::string& message, int amount, UPayType type) const;
    std::string MaterialList() const;

    // May be null until Enter looks it up; the other methods rely on it being set. Held by
    // address, so the row must outlive a running charge.
    const UPayItem* _payItem;
    int _itemId;
    // For an upgrade this is the target level.
    int _buyCount;
    UDealPayReason _reason;
    bool _needCheckConfirm;
    bool _callChargeWhenCoinOrDiamondNotEnough;
    UPayCallback _callback;
    ULogData _logData;
};

// A running charge turns away any deal, even one payable in coins. The row and the log record must
// be in place before dealPay, since the later steps read them and Charge copies them.
void Deal::Enter(int pageId) {
    if (UPayment::Instance()->RefuseIfBusy(_callback)) return;
    if (!_payItem) _payItem = GetPayConfigItem(_itemId, _buyCount, _reason);
    if (!_payItem) return _callback(MissingPriceResult(_itemId, _buyCount, _reason), -1, -1);
    const UPayReason kind = _reason == UDealPayReason::购买 ? UPayReason::购买物品 : UPayReason::升级物品;
    _logData = ULogData::Get(kind, _itemId, _buyCount, pageId);
    dealPay();
}

void Deal::dealPay(std::optional<int> paidChargeId) const {
    const UPayItem& row = *_payItem;
    // Ends only a charge for the row's own money price. A top-up of coins or diamonds is started
    // just for rows without one, so its paid id falls through and the price is taken from the new
    // balance.
    if (paidChargeId && row.priceInRMB > 0) {
        // The payment layer has granted the row's rewards.
        return _callback({UPayResultCode::计费成功, fmt::format("计费点{}支付成功", *paidChargeId)}, *paidChargeId,
                         static_cast<int>(UPayType::计费点));
    }
    // Checked before any price is taken, because GiveReward would throw on the same text
    // afterwards.
    if (!row.CanGiveReward()) return _callback(UnreadableRewardResult(_itemId, _reason, row), -1, -1);
    if (TryMaterials()) return;
    // Coins take precedence: a row priced in both currencies never tries diamonds. True from
    // SettleInCurrency means that the deal was answered or handed to a charge, not that it was
    // paid.
    if (row.priceInCoin > 0 ? SettleInCurrency(UConstants::COIN_ID, row.priceInCoin)
                            : row.priceInDiamond > 0 && SettleInCurrency(UConstants::DIAMOND_ID, row.priceInDiamond))
        return;
    if (row.priceInRMB > 0) return Charge(_itemId, _buyCount, _reason, UPayResultCode::计费失败);
    if (!row.priceInFragments.empty())
        return _callback({UPayResultCode::计费失败, "材料不足:" + MaterialList()}, 0, static_cast<int>(UPayType::材料));
    // Reached only when no price was found. A broken row may have lost its price in reading, so it
    // is refused instead of given free.
    if (row.isBroken) return _callback(MissingPriceResult(_itemId, _buyCount, _reason), -1, -1);
    Grant(fmt::format("免费{}", _reason), 0, UPayType::无);
}

bool Deal::TryMaterials() const {
    const std::vector<UInternalItem>& materials = _payItem->priceInFragments;
    const auto owned = [](const UInternalItem& material) {
        return UInnerDataManager::GetItemCount(material.itemId) >= material.Count;
    };
    // all_of holds for an empty list, so the empty check keeps a row without materials from
    // counting as paid. The stock is tested for the whole list before the first material is taken,
    // so a shortage takes nothing.
    if (materials.empty() || !std::ranges::all_of(materials, owned)) return false;
    for (const UInternalItem& material : materials)
        UInnerDataManager::ChangeItemCount(material.itemId, -material.Count);
    Grant("成功使用材料:" + MaterialList(), 0, UPayType::材料);
    return true;
}

bool Deal::SettleInCurrency(int currency, int price) const {
    const bool coins = currency == UConstants::COIN_ID;
    if (UInnerDataManager::ChangeItemCount(currency, -price)) {
        ULogManager::sendConsumeLog(price, currency, _logData);
        Grant(fmt::format("消耗{} * {}", coins ? "金币" : "钻石", price), price,
              coins ? UPayType::金币 : UPayType::钻石);
        return true;
    }
    // Nothing has been taken at this point; the row's money price is tried next and the shortage
    // goes unreported.
    if (_payItem->priceInRMB > 0) return false;

    const UPayResultCode shortage = coins ? UPayResultCode::金币不足 : UPayResultCode::钻石不足;
    const int balance = UInnerDataManager::GetItemCount(currency);
    if (_callChargeWhenCoinOrDiamondNotEnough) {
        // At a price of 100 and a balance of 30 this asks for 70, or for 500 if priceInLess is
        // 500. The reason is a purchase even when the deal is an upgrade, since the charge buys
        // currency.
        Charge(currency, _payItem->priceInLess > 0 ? _payItem->priceInLess : price - balance, UDealPayReason::购买,
               shortage);
    } else {
        _callback({shortage, fmt::format("当前{0}数量={1},{2}{3}需要{4}个{0}", UInnerDataManager::GetItemName(currency),
                                         balance, _reason, UInnerDataManager::GetItemName(_itemId), price)},
                  price, 0);
    }
    return true;
}

void Deal::Charge(int chargeItemId, int chargeCount, UDealPayReason chargeReason, UPayResultCode failure) const {
    // The copy is needed because the Deal that starts the charge is a temporary, gone once its Buy
    // or Upgrade returns. For a paid charge, param1 is the charge id.
    const auto OnPayResult = [deal = *this, failure](UPayResult result, int param1, int param2) {
        if (result.IsPaid()) return deal.dealPay(param1);
        // Only a plain failure is renamed: a cancelled coin top-up reports 金币不足, while a busy or
        // missing-price answer keeps its own code.
        if (result.code == UPayResultCode::计费失败) result.code = failure;
        deal._callback(result, param1, param2);
    };
    UPayment::Instance()->StartPayment(chargeItemId, chargeCount, chargeReason, _needCheckConfirm,
                                       {engine::NoOwner, OnPayResult}, _logData);
}

void Deal::Grant(const std::string& message, int amount, UPayType type) const {
    // Rewards go first, so the callback already finds them in the stock.
    _payItem->GiveReward();
    _callback({UPayResultCode::计费成功, message}, amount, static_cast<int>(type));
}

std::string Deal::MaterialList() const {
    std::vector<std::string> entries;
    entries.reserve(_payItem->priceInFragments.size());
    for (const UInternalItem& material : _payItem->priceInFragments) {
        entries.push_back(fmt::format("{} * {}", UInnerDataManager::GetItemName(material.itemId), material.Count));
    }
    return "[" + engine::text::Join(",", entries) + "]";
}

}  // namespace

float TotalPay() {
    return UPayment::TotalPay();
}

float TodayPay() {
    return UPayment::TodayPay();
}

bool IsCanPay() {
    return UPayment::Instance()->IsCanPay();
}

int GetPaySuccessTimes(int chargeId) {
    return UPayment::GetPaySuccessTimes(chargeId);
}

bool HasLargeCharge() {
    return UPaymentSDK::HasLargeCharge();
}

void SetBeforeStartChargeListener(std::shared_ptr<UOnStartPayListener> listener) {
    UPayment::Instance()->SetPaymentListener(std::move(listener));
}

void Buy(const UPayItem* payItem, int itemId, int buyCount, int pageId, bool needCheckConfirm, UPayCallback callback,
         bool callChargeWhenCoinOrDiamondNotEnough) {
    Deal{payItem, itemId, buyCount, UDealPayReason::购买, needCheckConfirm, callChargeWhenCoinOrDiamondNotEnough,
         callback}
        .Enter(pageId);
}

void Upgrade(const UPayItem* payItem, int itemId, int toLevel, int pageId, UPayCallback callback,
             bool callChargeWhenCoinOrDiamondNotEnough) {
    // The level takes the place of the buy count in the row lookup.
    Deal{payItem, itemId, toLevel, UDealPayReason::升级, true, callChargeWhenCoinOrDiamondNotEnough, callback}.Enter(
        pageId);
}

void QuickUpgrade(const UPayItem* payItem, int itemId, int maxLevel, int pageId, UPayCallback callback,
                  bool callChargeWhenCoinOrDiamondNotEnough) {
    Deal{payItem, itemId, maxLevel, UDealPayReason::一键满级, true, callChargeWhenCoinOrDiamondNotEnough, callback}
        .Enter(pageId);
}

void Buy(int itemId, int count, UPayCallback callback, const std::optional<ULogData>& logData, bool needCheckConfirm) {
    UPayment::Instance()->StartPayment(itemId, count, UDealPayReason::购买, needCheckConfirm, std::move(callback),
                                       logData);
}

void Upgrade(int itemId, int level, UPayCallback callback, const std::optional<ULogData>& logData) {
    UPayment::Instance()->StartPayment(itemId, level, UDealPayReason::升级, true, std::move(callback), logData);
}

void QuickUpgrade(int itemId, int level, UPayCallback callback, const std::optional<ULogData>& logData) {
    UPayment::Instance()->StartPayment(itemId, level, UDealPayReason::一键满级, true, std::move(callback), logData);
}

void BuyLargePayment(int chargeId, UPayCallback onPayResult, const std::optional<ULogData>& logData, int channel) {
    UPayment::Instance()->StartLargePayment(chargeId, std::move(onPayResult), logData, channel);
}

void DoCharge(int chargeId, bool isBuyItem, int itemIdFor, int consumePath, BoolCallback callback) {
    const auto onResult = [callback](const UPayResult& result, int, int) { callback(result.IsPaid()); };
    const ULogData record =
        ULogData::Get(isBuyItem ? UPayReason::购买物品 : UPayReason::升级物品, itemIdFor, 1, consumePath);
    // With a null row a paid charge still adds to the totals and the success count. The callback
    // hears only paid or not, so a busy refusal looks like a failed charge.
    UPayment::Instance()->StartBuyCharge(chargeId, {engine::NoOwner, onResult}, nullptr, record);
}

}  // namespace USDKUtils::UPay
