/*
 * Starts purchases and answers questions about products. Purchases go to the payment channel in
 * the shared SDK state, and what the game itself knows of a charge comes from QzvPayConfig.
 * Product details come from the store on a device and from the game's own list in the editor, so
 * callers can use the same functions in both. A missing charge or answer is reported as an empty
 * optional or left out of the map.
 */
#include "engine/services/Device.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/stores/GP_OppoChargeConfig.h"
#include "game/sdk/stores/QzvPayConfig.h"
#include "game/tools/JsonText.h"

namespace QVNSDK {

bool canDoCharge() {
    const auto config = QzvPayConfig::getInstance();
    // Without a configuration nothing can be charged, and with any type but OPPO everything can.
    // OPPO goes on to the country check below, which also refuses when the country list is
    // missing.
    if (!config || config->mChargeType != EnumChargeType::OPPO) return config != nullptr;
    const auto countries = GP_OppoChargeConfig::Instance();
    return countries && countries->isValidCountry(getCountryCode());
}

void DoCharge(int cId, bool isBuyItem, int itemIdFor, int consumePath, BoolCallback callback) {
    State().payment.DoCharge(cId, {isBuyItem, itemIdFor, consumePath}, std::move(callback));
}

void DoDyanmicCharge(const DynamicChargeItem& sku, bool isBuyItem, int itemIdFor, int consumePath,
                     BoolCallback callback) {
    // A dynamic product is not looked up in the configuration, so an item is made up for it with
    // this fixed index and the store's id as its name. Its other fields keep their defaults.
    constexpr int kDynamicChargeId = 999;
    const GP_ChargeItem item{.chargeIndex = kDynamicChargeId, .chargeName = sku.skuId};
    State().payment.DoCharge(item, {isBuyItem, itemIdFor, consumePath}, std::move(callback));
}

void upgardeChargeTo(int newCid, int oldCid, int itemIdFor, int consumePath, BoolCallback callback) {
    // The new charge comes first and the old one second; both are int, so the compiler will not
    // notice a swap.
    State().payment->upgardeChargeTo(newCid, oldCid, itemIdFor, consumePath, std::move(callback));
}

void GetChargesDetail(SkuDetailsCallback callback) {
    const std::vector<int> ids = QzvPayConfig::getAllChargeIds();
    // No configured charges is answered like a failed query, with no map, and the store is not
    // asked.
    if (ids.empty()) return callback(std::nullopt);
    GetChargesDetail(ids, std::move(callback));
}

void GetChargesDetail(const std::vector<int>& ids, SkuDetailsCallback callback) {
    // On a device the channel answers. In the editor the callback runs before this function
    // returns, and ids that are not configured are missing from the map.
    if (!engine::Device::Get().isEditor) return State().payment->GetChargesDetail(ids, std::move(callback));
    SkuDetailsMap details;
    for (const int id : ids) {
        if (const auto item = getChargeInfo(id)) details[id] = SkuDetails(*item, "US$");
    }
    callback(details);
}

void GetChargeDetail(int id, engine::Callback<const std::optional<SkuDetails>&> callback) {
    // Reduces the map to one entry. The check for the id must come before at(), which throws for a
    // missing key; no map and no such entry both give an empty optional.
    const auto pick = [id, callback](const std::optional<SkuDetailsMap>& details) {
        callback(details && details->contains(id) ? std::optional(details->at(id)) : std::nullopt);
    };
    GetChargesDetail({id}, {engine::NoOwner, pick});
}

std::optional<SkuDetails> getChargeDetailImmediate(int cId) {
    const auto item = getChargeInfo(cId);
    if (!item) return std::nullopt;
    const engine::Json product = JsonText::ParseObject(State().payment->GetChargeDetailImmediate(item->chargeName));
    // When the store's answer has no product, the details are made from the configured item, with
    // an empty price sign.
    SkuDetails details = product.IsNull() ? SkuDetails(*item, "") : SkuDetails(product);
    // Set after either way of building, so the index is the configured one and not the default of
    // -1.
    details.mChargeIndex = item->chargeIndex;
    return details;
}

std::optional<GP_ChargeItem> getChargeInfo(int chargeId) {
    return QzvPayConfig::GetPayItem(chargeId);
}

float TotalPay() {
    return QVNSDKPAY::IPayment::TotalPay();
}

float TodayPay() {
    return QVNSDKPAY::IPayment::TodayPay();
}

}  // namespace QVNSDK
