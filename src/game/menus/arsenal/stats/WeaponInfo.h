#pragma once

#include "game/menus/arsenal/stats/WeaponInfoBlock.h"
#include "game/ui/windows/Window.h"

namespace engine {
class Grid;
}

namespace Menu {

/// The info block of the live menus. The hub, the arsenal and the upgrades each say what it shows.
class WeaponInfo : public WeaponInfoBlock<Window> {
public:
    static void Reflect(engine::Type<WeaponInfo>& type);

private:
    void ShowWeapon(const WeaponData& weapon) override;
    std::vector<engine::Ref<WeaponStatRow>> StatRows() override;
    void Arrange() override;

    engine::Ref<engine::TextFace> _weaponNameLabel, _weaponLabel;
    engine::Ref<engine::Grid> _uiGrid;
};

}  // namespace Menu
