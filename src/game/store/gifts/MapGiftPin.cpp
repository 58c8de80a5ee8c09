/*
 * Chooses which gift popup a click on the map pin opens, by asking App which packs the player has.
 */
#include "game/store/gifts/MapGiftPin.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/store/gifts/GiftVIPPopup.h"
#include "game/store/gifts/WeaponPackPopup.h"
#include "game/ui/windows/PanelControl.h"

REGISTER_TYPE(MapGiftPin);

void MapGiftPin::Reflect(engine::Type<MapGiftPin>& type) {
    type.Method("OnClickToGift", &MapGiftPin::OnClickToGift);
}

// The checks run in a fixed order and stop at the first missing pack: a player with the start pack
// but neither of the next two gets the mid package. The last popup opens without a check, and it
// can show VIP as owned.
void MapGiftPin::OnClickToGift() {
    const PanelControl& panels = *PanelControl::Instance();
    if (!App::HasStartPack()) return panels._giftStartPackage->Show(nullptr, true, 0);
    if (!App::HasMidPackage()) return panels._giftMidPackage->Show(nullptr, true, 0);
    if (!App::HasSniperPackage()) return panels._giftSniperPackage->Show(nullptr, true);
    panels._giftVIP->Show(nullptr, true);
}
