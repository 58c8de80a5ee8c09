/*
 * Computes an item's maximum at each call, so an energy cap follows the VIP pack count without
 * being stored.
 */
#include "game/content/items/GenericItemData.h"

#include "engine/core/Math.h"
#include "engine/scene/Reflect.h"
#include "game/tools/UDataSupport.h"

namespace {

constexpr float kVipEnergyLift = 0.2f;

// Without a UDataSupport instance the pack counts as not held, so the authored maximum applies.
bool HoldsVipPack() {
    return UDataSupport::Instance() && UDataSupport::Instance()->GetItemCount(static_cast<int>(ItemID::会员礼包)) >= 1;
}

}  // namespace

REGISTER_TYPE(GenericItemData);

void GenericItemData::Reflect(engine::Type<GenericItemData>& type) {
    type.Base<ItemData>().Field("_maxQuantity", &GenericItemData::_maxQuantity);
}

// The lifted cap is cut to a whole number: 7 becomes 8.4 and then 8.
int GenericItemData::MaxQuantity() const {
    const bool isEnergy = itemID() == ItemID::Energy || itemID() == ItemID::PVPEnergy;
    if (!isEnergy || !HoldsVipPack()) return _maxQuantity;
    const auto maximum = static_cast<float>(_maxQuantity);
    return engine::TruncateToInt(maximum + maximum * kVipEnergyLift);
}
