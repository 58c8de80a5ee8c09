#include "game/menus/arsenal/stats/WeaponInfo.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/tweens/TweenTrigger.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/menus/arsenal/stats/WeaponInfoParam.h"
#include "game/menus/arsenal/stats/WeaponInfoRecommended.h"

namespace Menu {

REGISTER_TYPE(WeaponInfo);

void WeaponInfo::Reflect(engine::Type<WeaponInfo>& type) {
    type.Base<Window>()
        .Field("_weaponNameLabel", &WeaponInfo::_weaponNameLabel)
        .Field("_weaponLabel", &WeaponInfo::_weaponLabel);
    type.Field("_info", &WeaponInfo::_info)
        .Field("_recommended", &WeaponInfo::_recommended)
        .Field("_uiGrid", &WeaponInfo::_uiGrid);
}

void WeaponInfo::OnWake() {
    Window::OnWake();
    App::User()->SelectedWeaponChanged.Add(
        this, [this](const auto&, engine::Ref<WeaponData> selected) { SetSelectedWeapon(selected); });
    App::User()->Inventory().ItemUpgradeChanged.Add(this, [this](engine::Ref<ItemData> item, const auto&...) {
        if (item.As<WeaponData>() == _selectedWeapon) UpdateUI();
    });
}

void WeaponInfo::OnEnable() {
    if (!_selectedWeapon) _selectedWeapon = App::User()->SelectedWeapon();
    UpdateUI();
}

void WeaponInfo::SetSelectedWeapon(engine::Ref<WeaponData> weapon) {
    Change(_selectedWeapon, weapon);
}

void WeaponInfo::UpdateUI() {
    if (!Object().IsActiveInHierarchy()) return;
    if (_selectedWeapon) {
        ShowRecommendation();
        ShowStats();
    } else {
        _recommended->Object().SetActive(false);
    }
    _info->SetActive(static_cast<bool>(_selectedWeapon));
    if (_uiGrid) _uiGrid->Reposition();
}

void WeaponInfo::ShowRecommendation() {
    engine::SceneObject& block = _recommended->Object();
    const auto trigger = block.GetComponent<engine::TweenTrigger>();
    if (!trigger) {
        block.SetActive(_showMissionRecommended);
    } else if (block.IsActiveSelf() || _showMissionRecommended) {
        trigger->Play(_showMissionRecommended);
    }
    _recommended->SetSelectedUpgradePartName(_selectedUpgradePartName);
}

void WeaponInfo::ShowStats() {
    _weaponNameLabel->SetText(_selectedWeapon->Title());
    _weaponLabel->SetText(_selectedWeapon->WeaponCategoryText());
    const WeaponInfoParam::Params current = _selectedWeapon->UpgradedParams();
    WeaponInfoParam::Params upgraded, maxed;
    if (!_selectedUpgradePartName.empty())
        upgraded = _selectedWeapon->GetUpgradedParamsForPart(_selectedUpgradePartName, 1);
    if (_showMaxUpgrades) maxed = _selectedWeapon->MaxedParams();
    for (WeaponInfoParam* row : Object().GetComponentsInChildren<WeaponInfoParam>(engine::Inactive::Include)) {
        row->SetParams(current, upgraded, maxed);
    }
}

}  // namespace Menu
