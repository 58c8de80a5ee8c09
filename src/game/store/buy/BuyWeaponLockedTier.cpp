/*
 * Explains that a weapon is still locked by its tier, and lets the player go on where they pay
 * with diamonds. Show opens the popup, hides both price rows, has Explain fill and reveal the one
 * that fits the payment, and then hands the callback to PurchaseQuestion, which answers it when
 * the popup closes. The popup can be shown again, so each Show has to reset what the last one
 * switched.
 */
#include "game/store/buy/BuyWeaponLockedTier.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"

namespace Menu {

REGISTER_TYPE(BuyWeaponLockedTier);

void BuyWeaponLockedTier::Reflect(engine::Type<BuyWeaponLockedTier>& type) {
    type.Base<PurchaseQuestion>()
        .Field("_title", &BuyWeaponLockedTier::_title)
        .Field("_buyTitleText", &BuyWeaponLockedTier::_buyTitleText)
        .Field("_buyLockedTier", &BuyWeaponLockedTier::_buyLockedTier)
        .Field("_hardCostLabel", &BuyWeaponLockedTier::_hardCostLabel)
        .Field("_hardCost", &BuyWeaponLockedTier::_hardCost)
        .Field("_hardCostText", &BuyWeaponLockedTier::_hardCostText)
        .Field("_softCostLabel", &BuyWeaponLockedTier::_softCostLabel)
        .Field("_softCost", &BuyWeaponLockedTier::_softCost)
        .Field("_softCostText", &BuyWeaponLockedTier::_softCostText)
        .Field("_grid", &BuyWeaponLockedTier::_grid)
        .Field("_btnOK", &BuyWeaponLockedTier::_btnOK);
}

void BuyWeaponLockedTier::Show(engine::Ref<WeaponData> weaponData, int, BuyPanel::Options allowedOptions,
                               engine::Callback<bool> result) {
    const bool withCoins = allowedOptions == BuyPanel::Options::Soft;
    Show();
    _title->SetText(engine::Localization::Get(_buyTitleText));
    // Both rows start hidden and Explain turns on just one. For a null weapon, or one that is not
    // locked by tier, neither is shown.
    _softCostLabel->SetActive(false);
    _hardCostLabel->SetActive(false);
    if (weaponData && weaponData->LockedByTier()) Explain(*weaponData, withCoins);
    Ask(std::move(result));
    // With coins there is nothing to confirm, so the button is hidden. The grid is laid out last,
    // once the visibility of rows and button is settled.
    _btnOK->SetActive(!withCoins);
    _grid->Reposition();
}

void BuyWeaponLockedTier::Explain(const WeaponData& weapon, bool withCoins) {
    using engine::Localization::Format;
    const std::string region = App::User()->Regions().RegionForTier(weapon.MinTier())->Title();
    if (withCoins) {
        // An absent diamond cost compares as not greater than 0. A cost of 30 picks
        // BuyNotBySoftAndHard, while 0 or none picks BuyNotBySoft.
        _buyLockedTier->SetText(Format(weapon.HardCurrencyCost() > 0 ? "BuyNotBySoftAndHard" : "BuyNotBySoft", region));
        _softCost->SetText(Format(_softCostText, weapon.SoftCurrencyCost().value_or(0)));
    } else {
        _buyLockedTier->SetText(Format("BuyNotByHard", region, weapon.Title()));
        _hardCost->SetText(Format(_hardCostText, weapon.HardCurrencyCost().value_or(0)));
    }
    (withCoins ? _softCostLabel : _hardCostLabel)->SetActive(true);
}

}  // namespace Menu
