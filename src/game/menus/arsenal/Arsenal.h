#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/menus/arsenal/WeaponListing.h"
#include "game/ui/windows/Window.h"

namespace engine {
class CenterOnChild;
class ScrollBase;
class Label;
}  // namespace engine

class LevelData;
class RifleView;
struct WeaponSalePromotion;

namespace Menu {

class ArsenalWeaponToggle;
class ButtonDialogPopup;
class BuyPanel;
class BuyWeaponLockedTier;
class Control;
class WeaponInfo;

/// Where the player browses weapons, and buys, tries or equips one. To open it at a weapon, set it up and then show
/// its screen.
class Arsenal : public Window {
public:
    using Weapon = engine::Ref<WeaponData>;

    static void Reflect(engine::Type<Arsenal>& type);

    Weapon SelectedWeapon() const { return _selectedWeapon; }
    void SetSelectedWeapon(Weapon weapon);
    /// `None` stands for the selected weapon's.
    WeaponCategory SelectedCategory() const { return _listing.category; }
    void SetSelectedCategory(WeaponCategory category);
    /// This and the promotion take effect with the next refresh.
    bool ShowSpecial() const { return _listing.special; }
    void SetShowSpecial(bool special) { _listing.special = special; }
    /// Selects the weapon in the list that holds it.
    void TurnTo(WeaponData& weapon);

    /// An offer is listed alone, and leaving it has to be confirmed.
    Weapon Offer() const { return _listing.offer; }
    void SetOffer(Weapon weapon);
    /// A promotion's weapons are listed until the window closes. Null is no promotion.
    void SetPromotion(const WeaponSalePromotion* promotion);
    const std::optional<WeaponListing::Weapons>& WeaponShowList() const { return _listing.promotion; }
    void SetWeaponShowList(std::optional<WeaponListing::Weapons> weapons) { _listing.promotion = std::move(weapons); }
    void SetAddicionalInfo(const std::string& text);
    void SetBeEnterByPVP(bool entered) { beEnterByPVP = entered; }

    engine::Ref<WeaponInfo> GetWeaponInfo() const { return _weaponInfo; }
    engine::Ref<RifleView> GetRifleView() const { return _rifleView; }
    std::vector<engine::Ref<ArsenalWeaponToggle>> WeaponToggles() const;

    void UpdateUI();
    bool CheckCanGoBack();

    void Equip();
    void OnClickToBuyWeaponIAP();
    void OnClickToBuyWeaponBySoft();
    void OnClickToBuyWeaponByHard();
    void OnClickToBuyWeaponVIP();
    void OnClickToWatchVideo();
    void OnClickToBackPVP();
    void OnClickToWeaponBook();
    /// Entered from the arena lobby, leaving reopens it.
    void Dismiss() override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateWeaponList();
    static Weapon FirstWeaponOfCategory(WeaponCategory category, bool special);
    void CorrectSelection();
    void ShowSelectedCell();
    void ShowPurchase();
    void ShowNote();
    void FillExtraInfo();
    bool ShouldShowUsability(const LevelData* level) const;
    void UpdateWatchVideoToTry();
    bool NeedsVip() const;
    void ClearOffer();
    void OnWeaponToggleChanged(engine::Ref<ArsenalWeaponToggle> cell);
    void OnWeaponCenter(engine::Ref<engine::SceneObject> cell);
    engine::Ref<engine::CenterOnChild> Centering() const;
    engine::Ref<engine::ScrollBase> Scroll() const;
    engine::Routine CenterToWeapon(Weapon weapon);
    engine::Routine ConfirmBack();

    engine::Ref<WeaponInfo> _weaponInfo;
    engine::Ref<RifleView> _rifleView;
    engine::Ref<Control> _control;
    engine::Ref<engine::SceneObject> _weaponsParent, _tierLock, _buyAreasParent, _equipButton, _equippedPanel,
        _selectedFrame, _vipButton, _lockTier, _watchVideoToTryBtn;
    engine::Ref<engine::Label> _additionalWeaponInfo, _additionalContent, _extraInfo, _watchVideoToTryLastTime;
    engine::Ref<ButtonDialogPopup> _buttonDialogPopup;
    std::string _buttonDialogPopupText;
    /// Authored with the screen's layout; the arsenal does not read it.
    std::string _buyAreaTitleText;
    engine::Ref<ArsenalWeaponToggle> _weaponButtonPrefab;
    engine::Ref<BuyPanel> _buyPanel;
    engine::Ref<BuyWeaponLockedTier> _buyWeaponLockedTier;

    Weapon _selectedWeapon;
    WeaponListing _listing;
    /// What the cells show now.
    std::optional<WeaponListing> _built;
    bool beEnterByPVP = false;
};

}  // namespace Menu
