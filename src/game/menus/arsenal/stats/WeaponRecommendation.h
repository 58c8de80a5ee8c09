#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/content/weapons/WeaponParams.h"

class LevelData;
class WeaponData;

namespace Menu {

/// Keeps rows up to date that compare the equipped weapon with what the selected mission asks for.
class WeaponRecommendation : public engine::Component {
public:
    static void Reflect(engine::Type<WeaponRecommendation>& type);

    /// The part whose next upgrade is previewed, or empty.
    const std::string& SelectedUpgradePartName() const { return _selectedUpgradePartName; }
    void SetSelectedUpgradePartName(const std::string& partName);

protected:
    void OnWake() override;
    void OnEnable() override;

    void UpdateUI();
    virtual void ShowMissionKind() = 0;
    /// Answers whether any row is shown.
    virtual bool FillRows(WeaponData& weapon, LevelData& level, const std::optional<WeaponParams>& upgraded) = 0;

private:
    engine::Ref<engine::SceneObject> _hideWhenEmpty;
    /// Always the equipped weapon, whatever the block around shows.
    engine::Ref<WeaponData> _selectedWeapon;
    std::string _selectedUpgradePartName;
};

}  // namespace Menu
