#pragma once

#include "game/store/gifts/GiftPackPopup.h"

class WeaponData;

namespace Menu {

class WeaponShowUI;

/// Sells the VIP pack, or shows that it is owned.
class GiftVIPPopup : public GiftPackPopup {
public:
    static void Reflect(engine::Type<GiftVIPPopup>& type);

protected:
    engine::Ref<StoreItemPackData> Pack() const override { return _vipPackData; }
    void Fill() override;
    void Thank() override;

private:
    /// None when the pack's first line is something else.
    engine::Ref<WeaponData> Weapon() const;

    engine::Ref<StoreItemPackData> _vipPackData;
    engine::Ref<WeaponShowUI> _weaponShow;
    engine::Ref<engine::SceneObject> _hasBuy;
};

}  // namespace Menu
