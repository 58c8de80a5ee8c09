/*
 * Turns a purchase quantity into a store product id and back. The outer calls look up the entry
 * for the running platform and hand the work to it; without such an entry they fall back to the
 * single default id, which stands for a quantity of one. Ids are built from the entry's format on
 * each call, so building and parsing stay in step.
 */
#include "game/content/buyable/IapId.h"

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "game/app/utils/CollectionUtils.h"

void IapId::PlatformId::Reflect(engine::Type<PlatformId>& type) {
    type.Field("_platform", &PlatformId::_platform)
        .Field("_id", &PlatformId::_id)
        .Field("_quantities", &PlatformId::_quantities);
}

// An empty argument drops the placeholder: "gems{0}" becomes "gems". Without quantities the id is
// used as written and never goes through Format.
std::string IapId::PlatformId::PlainId() const {
    return _quantities.empty() ? _id : engine::Format(_id, "");
}

std::vector<std::string> IapId::PlatformId::GetProductsIds() const {
    std::vector<std::string> ids{PlainId()};
    for (const int quantity : _quantities) ids.push_back(GetProductId(quantity));
    return ids;
}

// A quantity that is not listed gets the plain id. With "gems{0}" and quantities 5 and 10, asking
// for 5 gives "gems5" and asking for 7 gives "gems".
std::string IapId::PlatformId::GetProductId(int quantity) const {
    return Utils::Contains(_quantities, quantity) ? engine::Format(_id, quantity) : PlainId();
}

// Rebuilds the id for each listed quantity and compares, instead of parsing digits. In the example
// below, "gems10" gives 10 and "gems" gives 1.
int IapId::PlatformId::ExtractQuantity(const std::string& productId) const {
    if (productId == PlainId()) return 1;
    return Utils::FirstOrNone(_quantities, [&](int quantity) { return GetProductId(quantity) == productId; });
}

void IapId::Reflect(engine::Type<IapId>& type) {
    type.Field("_defaultId", &IapId::_defaultId)
        .Field("_consumable", &IapId::_consumable)
        .Field("_expectedPriceTier", &IapId::_expectedPriceTier)
        .Field("_platformIds", &IapId::_platformIds);
}

// The first entry for the platform wins. The pointer aims into _platformIds, so it must not be
// kept past a change to that vector.
const IapId::PlatformId* IapId::OnThisPlatform() const {
    const auto found = std::ranges::find(_platformIds, engine::Device::Get().platform, &PlatformId::Platform);
    return found == _platformIds.end() ? nullptr : &*found;
}

std::vector<std::string> IapId::GetProductsIds() const {
    return OnThisPlatform() ? OnThisPlatform()->GetProductsIds() : std::vector{_defaultId};
}

std::string IapId::operator[](int quantity) const {
    return OnThisPlatform() ? OnThisPlatform()->GetProductId(quantity) : _defaultId;
}

int IapId::ExtractQuantity(const std::string& productId) const {
    if (OnThisPlatform()) return OnThisPlatform()->ExtractQuantity(productId);
    return productId == _defaultId ? 1 : 0;
}

std::optional<IapProductInfo> IapId::GetProductInfo(int quantity) const {
    return ProductInfoProvider ? ProductInfoProvider(*this, quantity) : std::nullopt;
}
