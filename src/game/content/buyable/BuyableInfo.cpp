/*
 * Registers the authored price fields, finds the pay configuration row for the cost item and
 * scales optional prices.
 */
#include "game/content/buyable/BuyableInfo.h"

#include "engine/core/Math.h"
#include "engine/scene/Reflect.h"
#include "game/sdk/USDKUtils.h"

void BuyableInfo::Reflect(engine::Type<BuyableInfo>& type) {
    type.Field("_iapId", &BuyableInfo::_iapId)
        .Field("_buyCostItem", &BuyableInfo::_buyCostItem)
        .Field("_softCurrencyCost", &BuyableInfo::_softCurrencyCost)
        .Field("_hardCurrencyCost", &BuyableInfo::_hardCurrencyCost)
        .Field("_deliveryTime", &BuyableInfo::_deliveryTime)
        .Field("_skipDeliveryCost", &BuyableInfo::_skipDeliveryCost);
}

const UPayItem* BuyableInfo::PayItem() const {
    return USDKUtils::UPay::GetPayConfigItem(_buyCostItem.id(), _buyCostItem.count, UDealPayReason::购买, false);
}

BuyableInfo BuyableInfo::Clone() const {
    // The prices, the delivery time and the IAP id stay in the copy; only the cost item goes back
    // to its default.
    BuyableInfo copy = *this;
    copy._buyCostItem = {};
    return copy;
}

std::optional<int> ScaledPrice(std::optional<int> price, float factor, float secondFactor) {
    if (!price) return std::nullopt;
    // Truncates once, after both factors: 5 with 0.5 and 2 stays 5, where truncating after each
    // factor would give 4.
    return engine::TruncateToInt(static_cast<float>(*price) * factor * secondFactor);
}
