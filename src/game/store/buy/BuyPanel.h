#pragma once

#include "engine/scene/Component.h"
#include "game/store/Store.h"

namespace Menu {

/// The buy widget inside windows.
// TODO(#12)
class BuyPanel : public engine::Component {
public:
    enum class Options { None = 0, Iap = 1, Soft = 2, Hard = 4, Instant = 8, Delivery = 16, All = 31 };

    void Set(engine::Ref<IBuyable>, int /*quantity*/, Options) {}
    engine::Event<> Updated;
    engine::Ref<IBuyable> Item() const { return nullptr; }
    void SetItem(engine::Ref<IBuyable>) {}
    Options EnabledOptions() const { return Options::None; }
    void BuySoftCurrency(engine::Callback<Store::BuyResult>) {}
    void BuyHardCurrency(engine::Callback<Store::BuyResult>) {}
    void BuyAny(engine::Callback<Store::BuyResult>) {}
};

}  // namespace Menu
