/*
 * Starts the purchase of the pack that the buy panel holds, and closes the offer once it succeeds.
 */
#include "game/store/popups/PowerupOfferPopup.h"

#include "engine/scene/Reflect.h"
#include "game/store/buy/BuyPanel.h"

namespace Menu {

REGISTER_TYPE(PowerupOfferPopup);

void PowerupOfferPopup::Reflect(engine::Type<PowerupOfferPopup>& type) {
    type.Base<PowerupNotice>().Field("_buyPanel", &PowerupOfferPopup::_buyPanel);
    type.Method("OnGetNow", &PowerupOfferPopup::OnGetNow);
}

void PowerupOfferPopup::OnGetNow() {
    // Any result but success leaves the popup open, so the player can try again.
    _buyPanel->BuyAny({this, [this](Store::BuyResult result) {
                           if (result == Store::BuyResult::Succeeded) OnClose();
                       }});
}

}  // namespace Menu
