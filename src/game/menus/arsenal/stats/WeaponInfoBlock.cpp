/*
 * Keeps a weapon's name, stats and mission advice in step with the profile's selection and
 * upgrades. Profile events and the setters lead to UpdateUI, which refreshes the recommendation,
 * then the stat rows, then visibility and layout. While the object is inactive UpdateUI does
 * nothing, and OnEnable makes up for that by calling it again.
 */
#include "game/menus/arsenal/stats/WeaponInfoBlock.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/TweenTrigger.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/ui/windows/Window.h"

namespace Menu {

template <class Host>
void WeaponInfoBlock<Host>::Reflect(engine::Type<WeaponInfoBlock>& type) {
    if constexpr (std::is_same_v<Host, Window>) type.template Base<Window>();
    type.Field("_info", &WeaponInfoBlock::_info).Field("_recommended", &WeaponInfoBlock::_recommended);
}

template <class Host>
void WeaponInfoBlock<Host>::OnWake() {
    Host::OnWake();
    App::User()->SelectedWeaponChanged.Add(
        this, [this](const auto&, engine::Ref<WeaponData> selected) { SetSelectedWeapon(selected); });
    // An upgrade leaves the weapon reference the same, so Change would see no difference; UpdateUI
    // is called directly instead.
    App::User()->Inventory().ItemUpgradeChanged.Add(this, [this](engine::Ref<ItemData> item, const auto&...) {
        if (item.As<WeaponData>() == _selectedWeapon) UpdateUI();
    });
}

template <class Host>
void WeaponInfoBlock<Host>::OnEnable() {
    // A weapon set before the block is enabled is kept; the profile's choice only fills a gap.
    if (!_selectedWeapon) _selectedWeapon = App::User()->SelectedWeapon();
    UpdateUI();
}

template <class Host>
void WeaponInfoBlock<Host>::SetSelectedWeapon(engine::Ref<WeaponData> weapon) {
    Change(_selectedWeapon, weapon);
}

template <class Host>
void WeaponInfoBlock<Host>::UpdateUI() {
    if (!this->Object().IsActiveInHierarchy()) return;
    if (_selectedWeapon) {
        ShowRecommendation();
        ShowStats();
    } else {
        _recommended->Object().SetActive(false);
    }
    _info->SetActive(static_cast<bool>(_selectedWeapon));
    Arrange();
}

template <class Host>
void WeaponInfoBlock<Host>::ShowRecommendation() {
    engine::SceneObject& block = _recommended->Object();
    const auto trigger = block.GetComponent<engine::TweenTrigger>();
    if (!trigger) {
        block.SetActive(_showMissionRecommended);
    } else if (block.IsActiveSelf() || _showMissionRecommended) {
        // A block that is already hidden and should stay so plays nothing.
        trigger->Play(_showMissionRecommended);
    }
    _recommended->SetSelectedUpgradePartName(_selectedUpgradePartName);
}

template <class Host>
void WeaponInfoBlock<Host>::ShowStats() {
    ShowWeapon(*_selectedWeapon);
    const WeaponStatRow::Params current = _selectedWeapon->UpgradedParams();
    WeaponStatRow::Params upgraded, maxed;
    // Without a part name or the maxed option, the matching params stay default-constructed.
    if (!_selectedUpgradePartName.empty())
        upgraded = _selectedWeapon->GetUpgradedParamsForPart(_selectedUpgradePartName, 1);
    if (_showMaxUpgrades) maxed = _selectedWeapon->MaxedParams();
    for (WeaponStatRow* row : StatRows()) row->SetParams(current, upgraded, maxed);
}

// The member templates are defined in this source, so each Host needs its own instantiation here
// to link.
template class WeaponInfoBlock<Window>;
template class WeaponInfoBlock<engine::Component>;

}  // namespace Menu
