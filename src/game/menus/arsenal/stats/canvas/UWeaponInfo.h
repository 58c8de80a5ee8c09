#pragma once

#include <vector>

#include "game/menus/arsenal/stats/WeaponInfoBlock.h"
#include "game/menus/arsenal/stats/canvas/UWeaponInfoParam.h"

namespace engine {
class Tween;
}

namespace Menu {

/// The info block of the canvas menus, shared by their panels.
class UWeaponInfo : public WeaponInfoBlock<engine::Component> {
public:
    using WeaponParamShow = Menu::WeaponParamShow;

    static void Reflect(engine::Type<UWeaponInfo>& type);

    /// Made on first use.
    static engine::Ref<UWeaponInfo> instance();

    /// Plays it in or out. It stays active either way.
    void SetEnter(bool enter);

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    void ShowWeapon(const WeaponData& weapon) override;
    std::vector<engine::Ref<WeaponStatRow>> StatRows() override;

    static inline engine::Ref<UWeaponInfo> _instance;

    std::vector<engine::Ref<engine::Tween>> tweenerList;
    engine::Ref<engine::TextFace> weaponName, weaponCategory;
    engine::Ref<UWeaponInfoParam> weaponParamBase;
    std::vector<WeaponParamShow> weaponParamList;
};

}  // namespace Menu
