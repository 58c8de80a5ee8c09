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
    const auto refresh = [this](const auto&...) { UpdateUI(); };
    App::User()->SelectedWeaponChanged.Add(this, refresh);
    App::User()->Inventory().ItemUpgradeChanged.Add(this, refresh);
    App::User()->Regions().RegionSelectedLevelChanged.Add(this, refresh);
}

void WeaponRecommendation::SetSelectedUpgradePartName(const std::string& partName) {
    if (std::exchange(_selectedUpgradePartName, partName) != partName) UpdateUI();
}

void WeaponRecommendation::UpdateUI() {
    ShowMissionKind();
    const auto weapon = App::User()->SelectedWeapon();
    const auto level = App::User()->Regions().SelectedLevel();
    std::optional<WeaponParams> upgraded;
    if (weapon && !_selectedUpgradePartName.empty())
        upgraded = weapon->GetUpgradedParamsForPart(_selectedUpgradePartName, 1);
    GameScreen::ShowIfSet(_hideWhenEmpty, weapon && level && FillRows(*weapon, *level, upgraded));
}

}  // namespace Menu
