#pragma once

#include <string>

#include "game/store/buy/BuyPanel.h"
#include "game/store/buy/PurchaseQuestion.h"

namespace engine {
class Grid;
class Label;
}  // namespace engine
class WeaponData;

namespace Menu {

/// Tells that a weapon's tier opens only with a later region. Coins cannot buy it yet; diamonds can, once confirmed.
class BuyWeaponLockedTier : public PurchaseQuestion {
public:
    static void Reflect(engine::Type<BuyWeaponLockedTier>& type);

    using PopupWindow::Show;
    /// `allowedOptions` is Soft or Hard: what the player tried to pay with.
    void Show(engine::Ref<WeaponData> weaponData, int quantity, BuyPanel::Options allowedOptions,
              engine::Callback<bool> result);

private:
    void Explain(const WeaponData& weapon, bool withCoins);

    engine::Ref<engine::Label> _title;
    std::string _buyTitleText;
    engine::Ref<engine::Label> _buyLockedTier;
    engine::Ref<engine::SceneObject> _hardCostLabel;
    engine::Ref<engine::Label> _hardCost;
    std::string _hardCostText;
    engine::Ref<engine::SceneObject> _softCostLabel;
    engine::Ref<engine::Label> _softCost;
    std::string _softCostText;
    engine::Ref<engine::Grid> _grid;
    engine::Ref<engine::SceneObject> _btnOK;
};

}  // namespace Menu
