#pragma once

#include "game/menus/home/Home.h"
#include "game/ui/windows/Control.h"

class ItemData;

namespace Menu {

class Arsenal;
class DialogPopup;
class MapMissionPinMostWanted;
class Upgrades;

/// Marks an object that a tutorial shows and hides to point at something.
class HintDisplay : public engine::Component {};

/// Decides what the player is guided to, or offered, on each screen of the menus.
// TODO(#13): the missions screen's guidance, the pushed offers and the daily steps.
class TutorialPopups : public engine::Component {
public:
    static void Reflect(engine::Type<TutorialPopups>& type);

    /// Every most-wanted pin of the map, handed over once the map's pins are made.
    std::vector<engine::Ref<MapMissionPinMostWanted>> MostWantedPins;

    /// Walks a player who has no weapon through buying the first one.
    engine::Routine BuyWeapon();
    /// Walks the player through the first part upgrade.
    engine::Routine BuyUpgrades();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnScreenChanged(engine::Ref<Screen> screen);
    void OnArsenalScreen();
    void OnUpgradesScreen();
    void PlayTutorialMission();
    void OnItemUpgradeChanged(engine::Ref<ItemData> item, const std::string& part, int oldValue, int newValue);

    engine::Ref<Control> _control;
    engine::Ref<Home> _home;
    engine::Ref<Screen> _hubScreen, _arsenalScreen, _upgradesScreen;
    engine::Ref<Arsenal> _arsenal;
    engine::Ref<Upgrades> _upgrades;
    engine::Ref<engine::SceneObject> _backButton;
    engine::Ref<DialogPopup> _dialogPopup;
    engine::Ref<HintDisplay> _selectWeaponHint, _buyWeaponHint, _backButtonHint, _selectUpgradeHint, _buyUpgradeHint;
    bool _hasUpgraded = false;
};

}  // namespace Menu
