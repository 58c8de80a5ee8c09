#pragma once

#include "game/store/popups/PowerupNotice.h"

namespace Menu {

class BuyPanel;

/// Offers one pack of powerups; whoever opens it gives its buy panel the pack.
class PowerupOfferPopup : public PowerupNotice {
public:
    static void Reflect(engine::Type<PowerupOfferPopup>& type);

    engine::Ref<BuyPanel> GetBuyPanel() const { return _buyPanel; }
    void OnGetNow();

private:
    engine::Ref<BuyPanel> _buyPanel;
};

}  // namespace Menu
