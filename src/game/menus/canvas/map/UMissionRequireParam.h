#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/menus/arsenal/stats/canvas/UWeaponInfoParam.h"

class WeaponData;

namespace Menu {

class WeaponInfoComparer;

/// The selected mission's requirements beside the canvas weapon info. It follows the equipped weapon, but whatever
/// the weapon, the part and the mission, its rows keep the look the editor gave them.
class UMissionRequireParam : public engine::Component {
public:
    static void Reflect(engine::Type<UMissionRequireParam>& type);

    /// Clones the first row until each entry has one.
    void SetInit(const std::vector<WeaponParamShow>& entries);

    /// The part whose next upgrade is compared, or empty.
    const std::string& SelectedUpgradePartName() const { return _selectedUpgradePartName; }
    void SetSelectedUpgradePartName(const std::string& partName) { _selectedUpgradePartName = partName; }
    engine::Ref<WeaponData> SelectedWeapon() const { return _selectedWeapon; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void TakeSelectedWeapon();

    engine::Ref<engine::SceneObject> _paramsRoot;
    std::vector<engine::Ref<WeaponInfoComparer>> weaponInfoParamComparers;
    engine::Ref<WeaponData> _selectedWeapon;
    std::string _selectedUpgradePartName;
};

}  // namespace Menu
