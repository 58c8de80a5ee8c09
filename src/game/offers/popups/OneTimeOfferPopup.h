#pragma once

#include "game/delivery/audio/AudioClipInfo.h"
#include "game/ui/windows/PopupWindow.h"

class ItemData;
class WeaponData;
namespace engine {
class Label;
}

namespace Menu {

class BuyPanel;
class WeaponShowUI;

/// Offers one discounted weapon at the end of a mission. It closes by itself when the weapon is bought, asks before
/// the player walks away from the discount, and counts a turned-down offer against the payer score.
class OneTimeOfferPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<OneTimeOfferPopup>& type);

    /// Raised when the player asks to see the weapon in the arsenal.
    engine::Event<> OnMoreInfoPressed;

    /// Call before showing it.
    void SetInfo(engine::Ref<WeaponData> weapon) { _weapon = weapon; }
    engine::Ref<WeaponData> Weapon() const { return _weapon; }

    void OnGoToArsenal();
    void OnClose();
    void OnClickToClose() { OnClose(); }
    void OnClickToConfirm() { beSubScore = false; }
    void DoClose() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    engine::Ref<engine::Label> _title;
    engine::Ref<WeaponData> _weapon;

private:
    void FillExtraInfo();
    void HandleItemAmountChanged(engine::Ref<ItemData> item, int oldAmount, int newAmount);
    void PlayOkSound() const;
    engine::Routine ProcessClose();

    engine::Ref<engine::Label> _discount;
    engine::Ref<engine::Label> _content;
    engine::Ref<engine::Label> _extraInfo;
    float _minViewTime = 0;
    Framework::AudioClipInfo _openSound;
    Framework::AudioClipInfo _okSound;
    engine::Ref<BuyPanel> _buyPanel;
    engine::Ref<WeaponShowUI> _weaponShowUI;
    engine::Ref<engine::SceneObject> _weaponCamera;
    bool beSubScore = false;
    bool _closing = false;
};

}  // namespace Menu
