#pragma once

#include "game/store/gifts/GiftPackPopup.h"

namespace engine {
class Label;
}  // namespace engine
class WeaponData;

namespace Menu {

class WeaponShowUI;

/// Sells a pack of a weapon and a currency bonus, its first and second lines.
class WeaponPackPopup : public GiftPackPopup {
public:
    static void Reflect(engine::Type<WeaponPackPopup>& type);

    using GiftPackPopup::Show;
    /// With `showType` 1 the popup offers a video in place of its exit button.
    void Show(engine::Callback<bool> onBought, bool byPlayer, int shownAs);
    void OnClickToWatchVideo();

protected:
    void Fill() override;
    void Thank() override;

private:
    engine::Ref<WeaponData> Weapon() const;

    engine::Ref<engine::Label> _weaponName;
    engine::Ref<WeaponShowUI> _weaponShow;
    engine::Ref<engine::Label> _softRewardLabel;
    engine::Ref<engine::SceneObject> _watchVideoContent;
    engine::Ref<engine::SceneObject> btnExit;

    int showType = 0;
};

class GiftStartPackPopup : public WeaponPackPopup {};
class GiftMidGamePackPopup : public WeaponPackPopup {};
class GiftSniperPackPopup : public WeaponPackPopup {};

}  // namespace Menu
