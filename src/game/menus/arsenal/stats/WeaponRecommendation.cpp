/*
 * Redraws the comparison between the equipped weapon and the selected mission whenever either of
 * them changes. Profile events and the setter for the previewed part all end in UpdateUI, which
 * gathers weapon, level and optional upgraded stats and passes them to the subclass through
 * ShowMissionKind and FillRows.
 */
#include "game/menus/arsenal/stats/WeaponRecommendation.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/hud/OptionalWidgets.h"

namespace Menu {

void WeaponRecommendation::Reflect(engine::Type<WeaponRecommendation>& type) {
    type.Field("_hideWhenEmpty", &WeaponRecommendation::_hideWhenEmpty);
}

void WeaponRecommendation::OnWake() {
    App::User()->SelectedWeaponChanged.Add(this, [this](const auto&, engine::Ref<WeaponData> equipped) {
        _selectedWeapon = equipped;
        UpdateUI();
    });
    App::User()->Inventory().ItemUpgradeChanged.Add(this, [this](engine::Ref<ItemData> item, const auto&...) {
        if (item.As<WeaponData>() == _selectedWeapon) UpdateUI();
    });
    App::User()->Regions().RegionSelectedLevelChanged.Add(this, [this](const auto&...) { UpdateUI(); });
}

void WeaponRecommendation::OnEnable() {
    // The event reports only later changes, so the weapon that is already equipped has to be read
    // here.
    _selectedWeapon = App::User()->SelectedWeapon();
    UpdateUI();
}

void WeaponRecommendation::SetSelectedUpgradePartName(const std::string& partName) {
    // The exchange stores the new name and returns the old one, so setting the same part again
    // costs no redraw.
    if (std::exchange(_selectedUpgradePartName, partName) != partName) UpdateUI();
}

void WeaponRecommendation::UpdateUI() {
    ShowMissionKind();
    const auto weapon = _selectedWeapon;
    const auto level = App::User()->Regions().SelectedLevel();
    std::optional<WeaponParams> upgraded;
    if (weapon && !_selectedUpgradePartName.empty())
        upgraded = weapon->GetUpgradedParamsForPart(_selectedUpgradePartName, 1);
    // The order of the conditions guards the dereferences: without a weapon or a level FillRows is
    // not called and the object is hidden.
    GameScreen::ShowIfSet(_hideWhenEmpty, weapon && level && FillRows(*weapon, *level, upgraded));
}

}  // namespace Menu
