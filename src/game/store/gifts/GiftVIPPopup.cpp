/*
 * Fills the gift popup with the VIP pack's weapon and either the buy panel or the owned sign. The
 * base calls Fill on opening and Thank after a successful purchase.
 */
#include "game/store/gifts/GiftVIPPopup.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/weapons/WeaponData.h"
#include "game/menus/arsenal/stand/WeaponShowUI.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(GiftVIPPopup);

void GiftVIPPopup::Reflect(engine::Type<GiftVIPPopup>& type) {
    type.Base<GiftPackPopup>()
        .Field("_vipPackData", &GiftVIPPopup::_vipPackData)
        .Field("_weaponShow", &GiftVIPPopup::_weaponShow)
        .Field("_hasBuy", &GiftVIPPopup::_hasBuy);
}

// The weapon has to be the pack's first item, as later items are not searched.
engine::Ref<WeaponData> GiftVIPPopup::Weapon() const {
    return _vipPackData->Items().at(0).Item().As<WeaponData>();
}

// The panel and the sign are switched by opposite tests of HasVIP, so exactly one of them is
// active.
void GiftVIPPopup::Fill() {
    _buyPanel->Object().SetActive(!App::HasVIP());
    _hasBuy->SetActive(App::HasVIP());
    _weaponShow->SetWeapon(Weapon());
    _weaponShow->SetParentPopup(this);
}

void GiftVIPPopup::Thank() {
    if (Weapon()) PanelControl::Instance()->buyWeaponTanks->Show(Weapon(), Weapon()->Title(), {}, true);
}

}  // namespace Menu
