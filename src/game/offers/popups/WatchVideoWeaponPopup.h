/*
 * Declares a popup whose state is a pair: the weapon being earned and the video kind that counts
 * towards it. UpdateUI sets both together, and the watch button, the reward callback and the grant
 * then rely on them matching.
 */
#pragma once

#include <string>

#include "game/offers/ADControl.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

namespace Menu {

class WeaponShowUI;

/// Earns one of the two video weapons by watching a number of videos.
class WatchVideoWeaponPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<WatchVideoWeaponPopup>& type);

    // Empty until UpdateUI has found a weapon that is still to be earned.
    engine::Ref<WeaponData> Weapon() const { return _weapon; }
    WatchVideoType Kind() const { return _watchVideoType; }

    void UpdateUI();
    void ShowWeapon();
    void OnClickToWatchVideo();
    void OnClickToClose();
    void DoClose() override;

protected:
    void OnEnable() override;

private:
    void OnVideoWatched(bool watched);
    void GrantWeaponIfEarned();

    std::string watchProgressTipStr;
    std::string watchExtraTipStr;
    engine::Ref<engine::Label> watchProgressTip;
    engine::Ref<engine::Label> watchExtraTip;
    engine::Ref<engine::Label> watchProgressNum;
    engine::Ref<engine::ProgressBar> watchProgressBar;
    engine::Ref<WeaponShowUI> _weaponShow;
    engine::Ref<WeaponData> _weapon;
    // Only a starting value, as UpdateUI chooses the kind anew each time it runs.
    WatchVideoType _watchVideoType = WatchVideoType::武器_SSG_69;
};

}  // namespace Menu
