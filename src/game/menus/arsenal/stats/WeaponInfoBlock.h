/*
 * Holds the state that decides what a weapon block shows and leaves the drawing to its derived
 * class. Each setter goes through Change, which asks for a redraw only when the value differs. A
 * redraw of an active object calls ShowWeapon and StatRows if a weapon is selected, and Arrange in
 * either case.
 */
#pragma once

#include <string>

#include "game/menus/arsenal/stats/WeaponRecommendation.h"
#include "game/menus/arsenal/stats/WeaponStatRow.h"

namespace Menu {

/// What the info blocks of both widget families do: show the name and stats of a weapon, beside its model.
template <class Host>
class WeaponInfoBlock : public Host {
public:
    static void Reflect(engine::Type<WeaponInfoBlock>& type);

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

    virtual void ShowWeapon(const WeaponData& weapon) = 0;
    virtual std::vector<engine::Ref<WeaponStatRow>> StatRows() = 0;
    // Called last, once _info has been shown or hidden, even with no weapon selected.
    virtual void Arrange() {}

    engine::Ref<WeaponRecommendation> _recommended;

private:
    template <class T>
    void Change(T& field, const T& value) {
        // std::exchange stores the new value and returns the old one, so UpdateUI already sees the
        // new state. Setting an equal value causes no refresh.
        if (std::exchange(field, value) != value) UpdateUI();
    }

    void UpdateUI();
    void ShowRecommendation();
    void ShowStats();

    engine::Ref<engine::SceneObject> _info;

    engine::Ref<WeaponData> _selectedWeapon;
    std::string _selectedUpgradePartName;
    bool _showMissionRecommended = false;
    bool _showMaxUpgrades = false;
};

}  // namespace Menu
