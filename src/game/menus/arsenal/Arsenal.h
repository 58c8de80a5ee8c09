#pragma once

#include "game/content/weapons/WeaponData.h"
#include "game/ui/windows/Window.h"

namespace Menu {

// TODO(#12)
class Arsenal : public Window {
public:
    void SetSelectedCategory(WeaponData::Category) {}
    void SetShowSpecial(bool) {}
    void SetSelectedWeapon(engine::Ref<WeaponData>) {}
    void SetOffer(engine::Ref<WeaponData>) {}
};

}  // namespace Menu
