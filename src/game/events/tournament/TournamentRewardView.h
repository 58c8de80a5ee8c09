#pragma once

#include "engine/core/Callback.h"
#include "game/ui/windows/Window.h"

class RifleView;
class WeaponData;
class WeaponView;

namespace engine {
class TextFace;
}

namespace Menu {

/// Shows a tournament reward (currencies, the player's position and a weapon) and hands back on collecting it.
class TournamentRewardView : public Window {
public:
    static void Reflect(engine::Type<TournamentRewardView>& type);

    engine::Callback<> OnCollectAction;

    /// Without a weapon the weapon view and its title stay as they were.
    void Show(int diamonds, int coins, int position, engine::Ref<WeaponData> weapon, engine::Callback<> onCollect);
    void OnCollect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<WeaponView> _weaponView;
    engine::Ref<engine::TextFace> _labelDiamonds;
    engine::Ref<engine::TextFace> _labelCoins;
    engine::Ref<engine::TextFace> _labelPosition;
    engine::Ref<engine::TextFace> _labelWeapon;
    engine::Ref<RifleView> _rifleView;
};

}  // namespace Menu
