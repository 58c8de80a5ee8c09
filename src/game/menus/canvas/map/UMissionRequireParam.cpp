/*
 * Keeps a reference to the profile's selected weapon, read again on enabling and on each change
 * event, and grows the list of comparer rows on request.
 */
#include "game/menus/canvas/map/UMissionRequireParam.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/menus/arsenal/stats/WeaponInfoComparer.h"

namespace Menu {

REGISTER_TYPE(UMissionRequireParam);

void UMissionRequireParam::Reflect(engine::Type<UMissionRequireParam>& type) {
    type.Field("_paramsRoot", &UMissionRequireParam::_paramsRoot)
        .Field("weaponInfoParamComparers", &UMissionRequireParam::weaponInfoParamComparers);
}

void UMissionRequireParam::SetInit(const std::vector<WeaponParamShow>& entries) {
    // Row 0 is the template, and at() throws if the list is empty. Rows are added but never
    // removed: 2 rows and 5 entries make 3 clones.
    const auto first = weaponInfoParamComparers.at(0);
    while (weaponInfoParamComparers.size() < entries.size()) {
        weaponInfoParamComparers.push_back(engine::Instantiate(first, first->Object().Parent()));
    }
}

void UMissionRequireParam::OnWake() {
    App::User()->SelectedWeaponChanged.Add(this, [this](const auto&...) { TakeSelectedWeapon(); });
}

void UMissionRequireParam::OnEnable() {
    TakeSelectedWeapon();
}

void UMissionRequireParam::OnDestroy() {
    // The application object may already be gone at shutdown.
    if (App::Instance()) App::User()->SelectedWeaponChanged.RemoveAll(this);
}

void UMissionRequireParam::TakeSelectedWeapon() {
    _selectedWeapon = App::User()->SelectedWeapon();
}

}  // namespace Menu
