#pragma once

#include <functional>

#include "game/content/levels/LevelData.h"
#include "game/menus/home/Home.h"
#include "game/ui/windows/Control.h"

class ItemData;
class MapPVPPin;
namespace engine {
class Button;
class TextFace;
}  // namespace engine

namespace Menu {

class Arsenal;
class BuyThanks;
class BuyWeaponThanks;
class ButtonDialogPopup;
class DailyBonusPopup;
class DialogPopup;
class MapMissionPinMostWanted;
class Missions;
class Options;
class Upgrades;

/// Marks an object that a tutorial shows and hides to point at something.
class HintDisplay : public engine::Component {};

/// Decides what the player is guided to, or offered, on entering the menus and on each of their screens. A screen
/// change starts at most one tutorial, notice or push.
class TutorialPopups : public engine::Component {
public:
    /// The remote section "MenuFlow".
    struct MenuFlowConfig {
        static void Reflect(engine::Type<MenuFlowConfig>& type);
        static const MenuFlowConfig Default;

        /// 1: the missions open on the story unless special operations qualify, and repeatable missions are never
        /// suggested; 2: the same, but they may be suggested; anything else: no switch, and they may be suggested.
        int GrindFlowType = 1;
    };

    static void Reflect(engine::Type<TutorialPopups>& type);

    /// Every most-wanted pin of the map, handed over once the map's pins are made.
    void MostWantedPins(std::vector<engine::Ref<MapMissionPinMostWanted>> pins) {
        _investigationPins = std::move(pins);
    }
    const std::vector<engine::Ref<MapMissionPinMostWanted>>& InvestigationPins() const { return _investigationPins; }

    /// Whether the entry cascade's next discount pack is the coin pack.
    static bool CheckDailyByPopSoftOrHard();
    static void SetCheckDailyByPopSoftOrHard(bool soft);

    /// The entry sequence: monthly card, certificate, login bonus, then one push.
    engine::Routine OnEnteredMenus(bool isSessionStart);
    void OnScreenChanged(engine::Ref<Screen> screen);

    // What the decisions read of the profile; none changes anything.
    static bool CanNotifyArsenal();
    static bool UpgradeRecommended();
    static bool CanPlayFirstSpecOps();
    static bool CanPlaySpecOps();
    static bool HasCompletedAllNormalLevels();
    static bool HasCompletedAllSpecOps();
    static bool ShouldSelectSpecOps();
    static bool ShouldPlayRepetition();
    static bool ShouldShowWantedTutorial();
    static bool HasMadeAnyUpgrade();
    static int NormalProgress();
    static int SpecialProgress();

    /// Celebrates the special operation last won on the strip of cards, once.
    void CheckSpecialMissionFinished();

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
    void OnStartSession();
    void OnWillStartMission();
    void OnHubScreen();
    void OnArsenalScreen();
    void OnUpgradesScreen();
    void OnMissionsScreen();
    void ResetMissionsScreen();
    void ChooseMissionsLevelType();
    /// The steps after the first-time tutorials; false when one of them started something.
    bool MissionsNotices();
    /// The suggestions and the notices that need the guidance on; false when one of them started something.
    bool MissionsSuggestionsAndNotices();
    /// A notice that the decision is done with. It opens once the map is in view; `onShown` records that it was.
    void ShowNotice(const std::string& key, std::function<void()> onShown);
    engine::Routine Notice(std::string key, std::function<void()> onShown);
    /// The missions screen is up and no arena lobby hides its map, which the notes about it speak of.
    bool IsMapInView() const;
    engine::Routine UntilMapInView();
    engine::Routine CollectMonthlyCard();
    void OnItemUpgradeChanged(engine::Ref<ItemData> item, const std::string& part, int oldValue, int newValue);
    static void Show(const engine::Ref<engine::SceneObject>& object, bool shown);
    static void Show(const engine::Ref<HintDisplay>& hint, bool shown);
    /// Tests now and on every later frame until the object is inactive.
    static engine::Routine WhileVisible(engine::Ref<engine::SceneObject> object);
    engine::Routine WaitForMissions();
    engine::Routine DialogStep(std::string key);
    /// A dialog step about the map, which waits until the map is in view.
    engine::Routine MapDialogStep(std::string key);

    static std::optional<LevelData::Type> FirstRegionType();
    static void SelectFirstRegionType(std::optional<LevelData::Type> type);

    engine::Ref<Control> _control;
    engine::Ref<Home> _home;
    engine::Ref<Screen> _homeScreen, _hubScreen, _arsenalScreen, _missionsScreen, _upgradesScreen;
    engine::Ref<Arsenal> _arsenal;
    engine::Ref<Missions> _missions;
    engine::Ref<Upgrades> _upgrades;
    engine::Ref<engine::SceneObject> _backButton;
    engine::Ref<DialogPopup> _dialogPopup;
    engine::Ref<DailyBonusPopup> _dailyBonusPopup;
    engine::Ref<ButtonDialogPopup> _buttonDialogPopup;
    engine::Ref<BuyWeaponThanks> _buyWeaponThanks;
    engine::Ref<HintDisplay> _selectWeaponHint, _buyWeaponHint, _backButtonHint, _goMissionsHint;
    std::string _missionsDialogText;
    engine::Ref<engine::SceneObject> _repetitionMissionsPin;
    engine::Ref<HintDisplay> _startMissionHint, _energyHint;
    std::string _repetitionDialogText;
    engine::Ref<HintDisplay> _goUpgradesHint, _moreCurrenciesHint, _selectUpgradeHint, _buyUpgradeHint;
    std::string _specialDialogText;
    std::vector<std::string> _regionUnlockTexts;
    engine::Ref<engine::SceneObject> _starterPackPin;
    engine::Ref<HintDisplay> _goArsenalHint;
    std::string _multiKillDialogText, _dailyDialogText, _specOpsDialogText;
    engine::Ref<engine::SceneObject> _missionsScreenTip;
    engine::Ref<engine::TextFace> _labelMissionsScreenTip;
    engine::Ref<Options> _optionsScreen;
    engine::Ref<engine::Button> _startMissionButton;
    engine::Ref<BuyThanks> _buyThanks;
    engine::Ref<engine::SceneObject> _normalMissionsLocked;
    std::vector<engine::Ref<MapMissionPinMostWanted>> _investigationPins;
    std::vector<engine::Ref<MapPVPPin>> _mapPVPPins;
    engine::Ref<HintDisplay> _specialMissionsHint, _normalMissionsHint, _repetitionMissionsHint, _dailyMissionsHint;
    engine::Ref<engine::SceneObject> _specialMissionsPin, _multiKillMissionsPin, _dailyMissionsPin;
    engine::Ref<engine::SceneObject> _hintRepetitionAggressive;

    bool _shownNormalMissionDialog = false, _shownDailyMissionDialog = false, _shownSpecialMissionDialog = false;
    bool _hasUpgraded = false;
    bool bePushGiftInHub = false;
    bool bePushGiftInRegionMap = false;
    int SniperCertificatPackageByEnterTimesUpgrade = 0;

    /// True until the first director of the run wakes: its visit starts a session.
    static inline bool isFirstTime = true;
};

}  // namespace Menu
