/*
 * Turns a charge id into the product of the store that the build sells through, and lists the ids
 * and codes on sale. mChargeType decides the source: a country list, a store component's list, or
 * this component's own GPPayItems. OnWake indexes the own items by charge id, and lookups of own
 * products go through that index, while the listing methods read GPPayItems directly. GetPayItem
 * and the static list methods return nothing when there is no instance.
 */
#include "game/sdk/stores/QzvPayConfig.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "game/sdk/QVNSDK.h"
#include "game/sdk/stores/GP_ChargeConfigBase.h"
#include "game/sdk/stores/GP_OppoChargeConfig.h"

REGISTER_TYPE(QzvPayConfig);

void PayItem::Reflect(engine::Type<PayItem>& type) {
    type.Field("chargeId", &PayItem::chargeId)
        .Field("isMonthly", &PayItem::isMonthly)
        .Field("displayName", &PayItem::displayName);
    type.Field("gpName", &PayItem::gpName).Field("gpPrice", &PayItem::gpPrice);
    type.Field("miName", &PayItem::miName).Field("miPrice", &PayItem::miPrice);
    type.Field("iosName", &PayItem::iosName).Field("iosPrice", &PayItem::iosPrice);
}

void QzvPayConfig::Reflect(engine::Type<QzvPayConfig>& type) {
    type.Field("GPPayItems", &QzvPayConfig::GPPayItems).Field("mChargeType", &QzvPayConfig::mChargeType);
}

void QzvPayConfig::OnWake() {
    instance = this;
    Object().MakePersistent();
    // The index is static, so returning before the clear leaves entries from an earlier instance
    // in place when this one has no items.
    if (GPPayItems.empty()) return;
    payIndexMaps.clear();
    for (const PayItem& item : GPPayItems) {
        // OwnProduct cannot find an item skipped here, though OwnChargeIds and OwnProductCodes
        // still list it.
        if (item.gpName.empty() && item.iosName.empty()) continue;
        // For a repeated chargeId the last item wins.
        payIndexMaps[item.chargeId] = item;
        engine::Log::Info("++{} , {} , {}", item.chargeId, item.gpName, item.gpPrice);
    }
}

std::optional<GP_ChargeItem> QzvPayConfig::GetPayItem(int chargeIndex) {
    const auto config = getInstance();
    auto item = config ? config->FindProduct(chargeIndex) : std::nullopt;
    // The product is a copy, so stamping the store kind on it leaves the configured lists
    // unchanged.
    if (item) item->mType = config->mChargeType;
    return item;
}

// The result points into the store's component, so it should be used at once and not kept. It is
// null for GooglePlay and OPPO, and for the other two kinds while their component is absent.
const GPChargeConfigGroup* QzvPayConfig::StoreList() const {
    engine::Ref<GP_ChargeConfigBase> store;
    if (mChargeType == EnumChargeType::HUAWEI) store = GP_HUAWEIChargeConfig::Instance();
    if (mChargeType == EnumChargeType::MI) store = GP_MIChargeConfig::Instance();
    return store ? &store->mGoup : nullptr;
}

std::optional<GP_ChargeItem> QzvPayConfig::FindProduct(int chargeIndex) const {
    // A country list has the last word here: a charge it lacks is not looked up among the own
    // items.
    if (mChargeType == EnumChargeType::OPPO)
        return GP_OppoChargeConfig::findByChargeIndex(QVNSDK::getCountryCode(), chargeIndex);
    const auto listed = StoreList() ? StoreList()->Find(chargeIndex) : std::nullopt;
    // MI falls back to the own items when its list is absent or lacks the id, and GooglePlay
    // always ends up there because it has no store list. HUAWEI never falls back, so a charge
    // outside its list gives nothing.
    return listed || mChargeType == EnumChargeType::HUAWEI ? listed : OwnProduct(chargeIndex);
}

std::optional<GP_ChargeItem> QzvPayConfig::OwnProduct(int chargeIndex) const {
    if (!payIndexMaps.contains(chargeIndex)) return std::nullopt;
    const PayItem& item = payIndexMaps.at(chargeIndex);
    const auto product = [&item](float price, const std::string& code) {
        // The values follow the order in which GP_ChargeItem declares its fields, so reordering
        // that struct would mix them up. mType keeps its default until GetPayItem sets it.
        return GP_ChargeItem{item.chargeId, price, code, item.displayName, item.isMonthly};
    };
    // The store kind is tested before the platform, so a MI build gets miPrice and miName on
    // whatever device it runs.
    if (mChargeType == EnumChargeType::MI) return product(item.miPrice, item.miName);
    if (engine::Device::Get().platform == engine::RuntimePlatform::IPhone) return product(item.iosPrice, item.iosName);
    return product(item.gpPrice, item.gpName);
}

std::vector<int> QzvPayConfig::getAllChargeIds() {
    const auto config = getInstance();
    const auto huawei = GP_HUAWEIChargeConfig::Instance();
    engine::Log::Error("uconfig: {}, {}", config ? config->Describe() : "", huawei ? huawei->Describe() : "");
    if (!config) return {};
    // A store list that exists is used even if it is empty; the own ids stand in only when there
    // is no list.
    if (config->StoreList()) return config->StoreList()->ChargeIds();
    const bool usesOwnList =
        config->mChargeType == EnumChargeType::GooglePlay || config->mChargeType == EnumChargeType::MI;
    // OPPO, and HUAWEI without its component, give an empty result here, since their products do
    // not come from the own items.
    return usesOwnList ? config->OwnChargeIds() : std::vector<int>();
}

std::vector<std::string> QzvPayConfig::getAllCharges(bool isMonth) {
    const auto config = getInstance();
    if (!config) return {};
    return config->StoreList() ? config->StoreList()->ProductCodes(isMonth) : config->OwnProductCodes(isMonth);
}

std::vector<int> QzvPayConfig::OwnChargeIds() const {
    std::vector<int> ids;
    ids.reserve(GPPayItems.size());
    for (const PayItem& item : GPPayItems) ids.push_back(item.chargeId);
    return ids;
}

std::vector<std::string> QzvPayConfig::OwnProductCodes(bool isMonth) const {
    std::vector<std::string> codes;
    for (const PayItem& item : GPPayItems) {
        if (item.isMonthly != isMonth) continue;
        // Codes are added for these two kinds only, so the result is empty for OPPO and HUAWEI.
        if (mChargeType == EnumChargeType::MI) codes.push_back(item.miName);
        if (mChargeType == EnumChargeType::GooglePlay) codes.push_back(item.gpName);
    }
    return codes;
}
