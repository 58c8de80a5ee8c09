#pragma once

#include <string>

#include "game/ui/windows/Window.h"

namespace engine {
class Grid;
class TextFace;
}  // namespace engine

class WeaponData;

namespace Menu {

class WeaponInfoRecommended;

/// The name and stats of a weapon, beside its model. The hub, the arsenal and the upgrades each say what it shows.
class WeaponInfo : public Window {
public:
    static void Reflect(engine::Type<WeaponInfo>& type);

    engine::Ref<WeaponData> SelectedWeapon() const { return _selectedWeapon; }
    void SetSelectedWeapon(engine::Ref<WeaponData> weapon);
    /// The part whose next upgrade is previewed, or empty.
    const std::string& SelectedUpgradePartName() const { return _selectedUpgradePartName; }
    void SetSelectedUpgradePartName(const std::string& partName) { Change(_selectedUpgradePartName, partName); }
    bool ShowMissionRecommended() const { return _showMissionRecommended; }
    void SetShowMissionRecommended(bool show) { Change(_showMissionRecommended, show); }
    bool ShowMaxUpgrades() const { return _showMaxUpgrades; }
    void SetShowMaxUpgrades(bool show) { Change(_showMaxUpgrades, show); }

protected:
    void OnWake() override;
    void OnEnable() override;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) UpdateUI();
    }

    void UpdateUI();
    void ShowRecommendation();
    void ShowStats();

    engine::Ref<engine::TextFace> _weaponNameLabel, _weaponLabel;
    engine::Ref<engine::SceneObject> _info;
    engine::Ref<WeaponInfoRecommended> _recommended;
    engine::Ref<engine::Grid> _uiGrid;

    engine::Ref<WeaponData> _selectedWeapon;
    std::string _selectedUpgradePartName;
    bool _showMissionRecommended = false;
    bool _showMaxUpgrades = false;
};

}  // namespace Menu
