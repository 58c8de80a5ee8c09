#pragma once

#include <vector>

#include "game/content/weapons/WeaponData.h"

/// WeaponSale::Promotion.
// TODO(#13)
struct WeaponSalePromotion {
    struct Item {
        engine::Ref<WeaponData> Weapon() const { return nullptr; }
    };

    std::string PromotionId;
    std::vector<Item> Items;
};

/// The arsenal's rotating sale.
// TODO(#13)
class WeaponSale {
public:
    void ArsenalEntered() {}
    WeaponCategory GetBestSaleCategory() const { return WeaponCategory::None; }
    float GetBestDiscount() const { return 0; }
    bool IsOnBlowout() const { return false; }
    engine::Ref<WeaponData> GetBestDiscountWeapon() const { return nullptr; }
};
