/*
 * Presents the weapon with the best discount on a camera of its own and leads to it in the
 * arsenal. UpdateUI looks the weapon up afresh, on every enable and whenever the A/B tests change,
 * and keeps it in _featuredWeapon for OnSelectWeapon. On disable the rifle view goes back to the
 * main camera.
 */
#include "game/menus/arsenal/FeaturedWeapon.h"

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "game/app/App.h"
#include "game/content/weapons/WeaponData.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/offers/Offers.h"
#include "game/store/buy/BuyPanel.h"
#include "game/ui/windows/Control.h"

namespace Menu {

REGISTER_TYPE(FeaturedWeapon);

void FeaturedWeapon::Reflect(engine::Type<FeaturedWeapon>& type) {
    using Self = FeaturedWeapon;
    type.Field("_weaponTitle", &Self::_weaponTitle)
        .Field("_featuredGroup", &Self::_featuredGroup)
        .Field("_fade", &Self::_fade)
        .Field("_bg", &Self::_bg);
    type.Field("_topLeft", &Self::_topLeft).Field("_bottonRight", &Self::_bottonRight);
    type.Field("_rifleView", &Self::_rifleView).Field("_featuredWeaponCamera", &Self::_featuredWeaponCamera);
    type.Field("_weaponAngle", &Self::_weaponAngle)
        .Field("_weaponFromAngle", &Self::_weaponFromAngle)
        .Field("_buyPanel", &Self::_buyPanel);
    type.Field("_control", &Self::_control)
        .Field("_arsenal", &Self::_arsenal)
        .Field("_arsenalScreen", &Self::_arsenalScreen);
    type.Method("OnSelectWeapon", &Self::OnSelectWeapon);
}

void FeaturedWeapon::OnFirstFrame() {
    App::OnABTestsChanged.Add(this, &FeaturedWeapon::UpdateUI);
}

void FeaturedWeapon::OnDisable() {
    if (_rifleView) _rifleView->SwitchToMainCamera();
}

void FeaturedWeapon::UpdateUI() {
    _featuredWeapon = App::GetOffers()->GetWeaponSale().GetBestDiscountWeapon();
    const bool onSale = static_cast<bool>(_featuredWeapon);
    _fade->SetActive(onSale);
    _bg->SetActive(!onSale);
    _featuredGroup->SetActive(onSale);
    // With no weapon on sale the plain background replaces the group, and the steps below must not
    // run, as they read the weapon.
    if (!onSale) return;
    _weaponTitle->SetText(_featuredWeapon->Title() + " " + _featuredWeapon->WeaponCategoryText());
    _buyPanel->SetItem(_featuredWeapon);
    _rifleView->ShowWeapon(_featuredWeapon);
    _rifleView->SwitchToCamera(_featuredWeaponCamera, _weaponAngle, _weaponFromAngle);
}

void FeaturedWeapon::OnSelectWeapon() {
    if (!_featuredWeapon) return;
    // Opens the weapon last drawn, even if the best sale has changed since. TurnTo comes first
    // because the arsenal has to be set up before its screen is shown.
    _arsenal->TurnTo(*_featuredWeapon);
    _control->ShowScreen(_arsenalScreen);
}

}  // namespace Menu
