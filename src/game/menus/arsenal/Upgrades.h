#pragma once

#include <string>
#include <vector>

#include "game/delivery/audio/AudioClipInfo.h"
#include "game/ui/windows/Window.h"

namespace engine {
class ScrollBase;
class Label;
}  // namespace engine

class ItemData;
class RifleView;
class UpgradablePart;

namespace Menu {

class BuyPanel;
class DialogPopup;
class UpgradePartName;
class WeaponInfo;

/// Where the equipped weapon is improved, one part at a time.
class Upgrades : public Window {
public:
    static void Reflect(engine::Type<Upgrades>& type);

    /// Empty for none.
    const std::string& SelectedPartName() const { return _selectedPartName; }
    void SetSelectedPartName(const std::string& partName);
    /// Opened for the selected mission, the screen compares the weapon with it and keeps choosing the best part.
    bool ShowMissionRecommended() const { return _showMissionRecommended; }
    void SetShowMissionRecommended(bool show);
    void MarkShowMissionRecommended() { SetShowMissionRecommended(true); }
    /// Closing then returns to the arena's lobby.
    void SetBeEnterByPVP(bool entered) { beEnterByPVP = entered; }

    void ToggleValueChanged();
    void OnClickToFreeUpdate();
    void InitBuyPanel();
    void Dismiss() override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnWillDismiss() override;
    void OnDisable() override;

private:
    void UpdateUI();
    void ShowPart(UpgradablePart& part);
    void ShowDelivery(UpgradablePart& part);
    void ShowNoPart();
    void UpdateTabs();
    void UpdateBestPart();
    void ShowBuyPanel();
    void SlideBuyAreaIn();
    void OnItemUpgraded(engine::Ref<ItemData> item, std::string partName, int oldLevel, int newLevel);
    engine::Routine ShowBuyPanelLater(float seconds);

    engine::Ref<WeaponInfo> _weaponInfo;
    engine::Ref<RifleView> _rifleView;
    std::string _buyAreaTitleText, _currentLevelText;
    engine::Ref<engine::Label> _buyAreaTitleLabel, _currentLevelLabel;
    engine::Ref<engine::SceneObject> _buyAreasParent, _maxedOutPanel, _deliveryTimeObject, _orderDeliveredObject,
        _btnFreeUpdate, _freeUpdateHint;
    engine::Ref<BuyPanel> _buyPanel;
    /// How long the buy area stays away after an upgrade.
    float _buyPanelDelay = 0;
    std::vector<engine::Ref<UpgradePartName>> _upgradePartsName;
    Framework::AudioClipInfo _upgradeSound;
    engine::Ref<engine::ScrollBase> _weaponsScroll;
    engine::Ref<DialogPopup> _dialogPopup;

    std::string _selectedPartName, _bestPartName;
    bool _showMissionRecommended = false;
    float _currentBuyPanelDelay = 0;
    /// A delayed show of the buy area is pending.
    bool _showingBuyPanel = false;
    engine::RoutineHandle _delayedBuyPanel, _silencerTutorial;
    bool beEnterByPVP = false;
};

}  // namespace Menu
