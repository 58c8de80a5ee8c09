/*
 * Shows the selected mission's kind and one target row for each stat of the info block.
 * UWeaponInfo calls SetInit with its stat list, and after that the base class drives
 * ShowMissionKind and FillRows on each update.
 */
#include "game/menus/arsenal/stats/canvas/UWeaponInfoRecommended.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasImage.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/sprites/ImageUtil.h"
#include "game/menus/arsenal/stats/canvas/UWeaponInfoParamComparer.h"
#include "game/ui/canvas/UIConfigManager.h"

namespace Menu {

REGISTER_TYPE(UWeaponInfoRecommended);

void UWeaponInfoRecommended::Reflect(engine::Type<UWeaponInfoRecommended>& type) {
    using Self = UWeaponInfoRecommended;
    type.Base<WeaponRecommendation>()
        .Field("_paramsRoot", &Self::_paramsRoot)
        .Field("missionImage", &Self::missionImage)
        .Field("missionTypeName", &Self::missionTypeName);
    type.Field("weaponInfoParamComparers", &Self::weaponInfoParamComparers);
}

void UWeaponInfoRecommended::SetInit(const std::vector<WeaponParamShow>& entries) {
    // Held by value, because push_back may move the vector's elements and a reference into it
    // would dangle.
    const auto first = weaponInfoParamComparers.at(0);
    // With one authored row and four entries this adds three clones, and a repeated call adds
    // none. Rows are never removed if the list is shorter.
    while (weaponInfoParamComparers.size() < entries.size()) {
        weaponInfoParamComparers.push_back(engine::Instantiate(first, first->Object().Parent()));
    }
    for (size_t i = 0; i < entries.size(); ++i) weaponInfoParamComparers[i]->SetParamType(entries[i].paramType);
}

// The base class calls this before it checks weapon and level, so the icon and title are refreshed
// even when no target rows can be filled.
void UWeaponInfoRecommended::ShowMissionKind() {
    if (!missionImage) return;
    UserSelf::RegionList& regions = App::User()->Regions();
    const MissionType kind =
        UIConfigManager::GetMissionInfoType(regions.SelectedLevelType(), regions.Selected()->SelectedRepetitionIndex());
    const auto* config = UIConfigManager::Instance()->GetMissionInfoConfig(kind);
    // A kind without a config leaves the previous icon and title in place.
    if (!config) return;
    ImageUtil::SetSprite(*missionImage, config->paramIcon);
    missionTypeName->SetText(engine::Localization::Get(config->levelName));
}

bool UWeaponInfoRecommended::FillRows(WeaponData& weapon, LevelData& level,
                                      const std::optional<WeaponParams>& upgraded) {
    bool anyShown = false;
    for (UWeaponInfoParamComparer* row : weaponInfoParamComparers) {
        row->SetParams(weapon.UpgradedParams(), level.WeaponRequirements(), level.RequirementsBlockProgress(),
                       upgraded);
        // SetParams stands outside this condition so that each row is updated, even after one is
        // known to be shown. The row's own flag is read because a hidden parent would make it look
        // inactive in the hierarchy.
        anyShown = anyShown || row->Object().IsActiveSelf();
    }
    return anyShown;
}

}  // namespace Menu
