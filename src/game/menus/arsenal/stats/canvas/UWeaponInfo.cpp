/*
 * Provides the single weapon info block that the canvas panels share, and fills it with one stat
 * row for each entry of weaponParamList. The base block asks for the texts through ShowWeapon and
 * for the rows through StatRows. Panels reach the block through instance and slide it in or out
 * with SetEnter.
 */
#include "game/menus/arsenal/stats/canvas/UWeaponInfo.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/content/weapons/WeaponData.h"
#include "game/menus/arsenal/stats/canvas/UWeaponInfoRecommended.h"
#include "game/ui/canvas/YorvPanelManager.h"

namespace Menu {

REGISTER_TYPE(UWeaponInfo);

void UWeaponInfo::Reflect(engine::Type<UWeaponInfo>& type) {
    type.Base<WeaponInfoBlock>().Field("tweenerList", &UWeaponInfo::tweenerList);
    type.Field("weaponName", &UWeaponInfo::weaponName).Field("weaponCategory", &UWeaponInfo::weaponCategory);
    type.Field("weaponParamBase", &UWeaponInfo::weaponParamBase)
        .Field("weaponParamList", &UWeaponInfo::weaponParamList);
}

engine::Ref<UWeaponInfo> UWeaponInfo::instance() {
    if (_instance) return _instance;
    const auto layer = YorvPanelManager::Instance()->GetPanelConfig(PanelEnum::Base).rootTF;
    // The new block is not stored here: OnWake records it in _instance, so later calls find it
    // there.
    return engine::Instantiate(engine::Resources::Load<UWeaponInfo>("UIPrefabs/WeaponInfo"), layer);
}

void UWeaponInfo::OnWake() {
    WeaponInfoBlock::OnWake();
    _instance = this;
}

void UWeaponInfo::OnEnable() {
    // The recommendation needs a row for each stat before the base class starts to use the block,
    // so this comes first.
    _recommended.As<UWeaponInfoRecommended>()->SetInit(weaponParamList);
    WeaponInfoBlock::OnEnable();
}

void UWeaponInfo::SetEnter(bool enter) {
    // Activation precedes the tweens, so that they start on an active object. Leaving only plays
    // them backwards and never deactivates.
    if (enter) Object().SetActive(true);
    for (engine::Tween* tween : tweenerList) {
        if (enter) {
            tween->Restart();
        } else {
            tween->PlayReverse();
        }
    }
}

void UWeaponInfo::ShowWeapon(const WeaponData& weapon) {
    weaponName->SetText(weapon.Title());
    weaponCategory->SetText(weapon.WeaponCategoryText());
}

std::vector<engine::Ref<WeaponStatRow>> UWeaponInfo::StatRows() {
    std::vector<engine::Ref<WeaponStatRow>> rows;
    for (WeaponParamShow& entry : weaponParamList) {
        // A row is cloned once and kept in its entry, so a second call reuses it.
        if (!entry.weaponInfoParam)
            entry.weaponInfoParam = engine::Instantiate(weaponParamBase, weaponParamBase->Object().Parent());
        // A clone takes over the active state of its template, which the end of this method
        // switches off.
        entry.weaponInfoParam->Object().SetActive(true);
        entry.weaponInfoParam->SetStat(entry);
        rows.emplace_back(entry.weaponInfoParam);
    }
    // The template serves only for cloning and must not appear as an extra row.
    weaponParamBase->Object().SetActive(false);
    return rows;
}

}  // namespace Menu
