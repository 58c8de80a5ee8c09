/*
 * A product list is loaded through reflection and then queried by scanning its items in their
 * listed order. The queries return copies, so callers can keep a result without holding on to the
 * list.
 */
#include "game/sdk/stores/GP_ChargeItem.h"

#include "engine/scene/Reflect.h"

void GP_ChargeItem::Reflect(engine::Type<GP_ChargeItem>& type) {
    // mType is not registered here; QzvPayConfig::GetPayItem fills it in on the copy it returns.
    type.Field("chargeIndex", &GP_ChargeItem::chargeIndex)
        .Field("chargeAmount", &GP_ChargeItem::chargeAmount)
        .Field("chargeName", &GP_ChargeItem::chargeName)
        .Field("chargeDesc", &GP_ChargeItem::chargeDesc)
        .Field("isMonth", &GP_ChargeItem::isMonth);
}

void GPChargeConfigGroup::Reflect(engine::Type<GPChargeConfigGroup>& type) {
    type.Field("desc", &GPChargeConfigGroup::desc)
        .Field("code", &GPChargeConfigGroup::code)
        .Field("items", &GPChargeConfigGroup::items);
}

std::optional<GP_ChargeItem> GPChargeConfigGroup::Find(int chargeIndex) const {
    // With duplicate ids the first listed item wins.
    const auto item = std::ranges::find(items, chargeIndex, &GP_ChargeItem::chargeIndex);
    return item == items.end() ? std::nullopt : std::optional(*item);
}

std::vector<int> GPChargeConfigGroup::ChargeIds() const {
    std::vector<int> ids;
    ids.reserve(items.size());
    // Duplicates and unusual ids stay in, so the checks that compare lists see them as configured.
    for (const GP_ChargeItem& item : items) ids.push_back(item.chargeIndex);
    return ids;
}

std::vector<std::string> GPChargeConfigGroup::ProductCodes(bool isMonth) const {
    std::vector<std::string> codes;
    for (const GP_ChargeItem& item : items) {
        if (item.isMonth == isMonth) codes.push_back(item.chargeName);
    }
    return codes;
}
