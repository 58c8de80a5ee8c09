#pragma once

#include "game/content/levels/LevelData.h"
#include "game/menus/home/Home.h"
#include "game/ui/windows/Control.h"

class ItemData;
class MapPVPPin;
namespace engine {
class Button;
}

namespace Menu {

class Arsenal;
class BuyThanks;
class BuyWeaponThanks;
class ButtonDialogPopup;
class DailyBonusPopup;
class DialogPopup;
class MapMissionPinMostWanted;
class Missions;
class Upgrades;

/// Marks an object that a tutorial shows and hides to point at something.
class HintDisplay : public engine::Component {};

/// Decides what the player is guided to, or offered, on each screen of the menus.
// TODO(#13): the decision that starts the missions screen's guidance, the pushed offers and the daily steps.
class TutorialPopups : public engine::Component {
public:
    static void Reflect(engine::Type<TutorialPopups>& type);

    /// Every most-wanted pin of the map, handed over once the map's pins are made.
    std::vector<engine::Ref<MapMissionPinMostWanted>> MostWantedPins;

    /// Walks a player who has no weapon through buying the first one.
    engine::Routine BuyWeapon();
    /// Walks the player through the first part upgrade.
    engine::Routine BuyUpgrades();
    /// Raises every part of the selected weapon to its last level, as a gift.
    engine::Routine UnlockRegionToUpdateWeaponMaxLV();

    // The guidance of the missions screen.
    /// Points at the story missions and then at the start button.
    engine::Routine NormalMission();
    /// Introduces the repeatable missions and keeps pointing at them on the first region.
    engine::Routine StartRepetitionMissionTutorialProcess();
    /// The same, with the start button held back until the repeatable missions are chosen.
    engine::Routine StartRepetitionMissionAggressiveTutorialProcess();
    /// Helps a player who is stuck before the second region, with upgrades or coins, and points at the special
    /// operations.
    engine::Routine GivePrizeToPlaySpecialMission();
    /// Introduces the first special operation.
    engine::Routine SpecialMission();
    /// Announces a newly unlocked region.
    engine::Routine NotifyRegionUnlocks();
    /// Points at the repeatable missions after the most-wanted coins dialog.
    engine::Routine ShowRepetitionHintProcess();
    /// Explains, after the upgrades were entered without enough coins, where coins are earned.
    engine::Routine EnteredUpgradesWithoutMoneyProcess();
    /// Introduces the daily missions.
    engine::Routine DailyMission();
    /// Announces the arena on the map.
    engine::Routine MapPVPUnlocks();

    /// Whether the repeatable missions were once introduced to this player.
    static constexpr const char* ShownRepetitionMissionDialogKey = "_shownRepetitionMissionDialog";

    /// The entry gift cascade ran in this run of the game.
    static inline bool BePopGiftByFirstEnterGame = false;

    // The offers pushed without being asked: on entering the menus, on the hub, on the map and on the upgrades.
    void EntryGiftStep(bool dailyBonusOffered);
    void EntryGiftCascade();
    engine::Routine InterstitialRoutine();
    void CheckPushGiftByHub();
    void CheckPushGiftByRegionLevel();
    void CheckPopupByUpgrade();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnScreenChanged(engine::Ref<Screen> screen);
    void OnArsenalScreen();
    /// The board's pins show exactly while the board is open to the player.
    void ShowInvestigationPins();
    void OnUpgradesScreen();
    void PlayTutorialMission();
    void OnItemUpgradeChanged(engine::Ref<ItemData> item, const std::string& part, int oldValue, int newValue);
    /// Tests now and on every later frame until the object is inactive.
    static engine::Routine WhileVisible(engine::Ref<engine::SceneObject> object);
    engine::Routine WaitForMissions();
    engine::Routine DialogStep(std::string key);

    static std::optional<LevelData::Type> FirstRegionType();
    static void SelectFirstRegionType(std::optional<LevelData::Type> type);

    engine::Ref<Control> _control;
    engine::Ref<Home> _home;
    engine::Ref<Screen> _hubScreen, _arsenalScreen, _missionsScreen, _upgradesScreen;
    engine::Ref<Arsenal> _arsenal;
    engine::Ref<Missions> _missions;
    engine::Ref<Upgrades> _upgrades;
    engine::Ref<engine::SceneObject> _backButton;
    engine::Ref<DialogPopup> _dialogPopup;
    engine::Ref<DailyBonusPopup> _dailyBonusPopup;
    engine::Ref<ButtonDialogPopup> _buttonDialogPopup;
    engine::Ref<BuyWeaponThanks> _buyWeaponThanks;
    engine::Ref<HintDisplay> _selectWeaponHint, _buyWeaponHint, _backButtonHint;
    std::string _missionsDialogText;
    engine::Ref<engine::SceneObject> _repetitionMissionsPin;
    engine::Ref<HintDisplay> _startMissionHint, _energyHint;
    std::string _repetitionDialogText;
    engine::Ref<HintDisplay> _selectUpgradeHint, _buyUpgradeHint;
    std::string _specialDialogText;
    std::vector<std::string> _regionUnlockTexts;
    std::string _dailyDialogText;
    engine::Ref<engine::Button> _startMissionButton;
    engine::Ref<BuyThanks> _buyThanks;
    engine::Ref<engine::SceneObject> _normalMissionsLocked;
    std::vector<engine::Ref<MapPVPPin>> _mapPVPPins;
    engine::Ref<HintDisplay> _specialMissionsHint, _normalMissionsHint, _repetitionMissionsHint, _dailyMissionsHint;
    engine::Ref<engine::SceneObject> _specialMissionsPin, _multiKillMissionsPin, _dailyMissionsPin;
    engine::Ref<engine::SceneObject> _hintRepetitionAggressive;

    bool _shownNormalMissionDialog = false, _shownDailyMissionDialog = false, _shownSpecialMissionDialog = false;
    bool _hasUpgraded = false;
    bool bePushGiftInHub = false;
    bool bePushGiftInRegionMap = false;
    int SniperCertificatPackageByEnterTimesUpgrade = 0;
};

}  // namespace Menu
