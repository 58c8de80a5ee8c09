// The guidance of the missions screen: each routine introduces a kind of mission once, then keeps pointing at its pin
// and at the start button while the player is on the screen.

#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Button.h"
#include "game/app/TestController.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/events/gifts/HelpsToReachSecondCity.h"
#include "game/events/special/SpecialLevelData.h"
#include "game/menus/map/MapPVPPin.h"
#include "game/menus/missions/Missions.h"
#include "game/menus/missions/SpecOpsPresentation.h"
#include "game/offers/flow/TutorialPopups.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/windows/ButtonDialogPopup.h"
#include "game/ui/windows/DialogPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

namespace {

using Type = LevelData::Type;

bool ShownRepetitionDialog() {
    return UPlayerUtils::GetInt(TutorialPopups::ShownRepetitionMissionDialogKey) == 1;
}

/// A city that the player has already played in is no news any more.
bool HasBeenPlayed(RegionData& region) {
    for (const LevelList* list : {&region.NormalLevels(), &region.SpecialLevels()}) {
        for (const auto& level : *list) {
            // A level that was started but not won counts too, so one attempt of either kind is
            // enough.
            if (level->NumberOfStarts() > 0 || level->IsCompleted()) return true;
        }
    }
    return false;
}

}  // namespace

// Reads the choice of region 0 alone, whichever region is selected on the map. An empty value
// means that no type is chosen.
std::optional<LevelData::Type> TutorialPopups::FirstRegionType() {
    return App::User()->Regions()[0]->SelectedLevelType();
}

void TutorialPopups::SelectFirstRegionType(std::optional<LevelData::Type> type) {
    App::User()->Regions()[0]->SetSelectedLevelType(type);
}

void TutorialPopups::CheckSpecialMissionFinished() {
    // The win is taken out of the profile at once, so it is announced one time at most. If the
    // screen or its presentation is absent, the announcement is dropped rather than kept for
    // later.
    const engine::Ref<SpecialLevelData> won = std::exchange(App::User()->SpecialFinished, nullptr);
    const auto presentation = _missions ? _missions->GetSpecOpsPresentation() : nullptr;
    if (won && presentation) presentation->ShowFinish(*won);
}

engine::Routine TutorialPopups::WaitForMissions() {
    AWAIT(_control->GetWindowManager()->DoWaitWindowShow(_missions));
}

// The arena lobby can lie over the map while the missions screen is still the current one, so the
// screen alone does not tell whether the map can be seen.
bool TutorialPopups::IsMapInView() const {
    const ComponentOn<PVPReady>& lobby = PanelControl::Instance()->_pvpReady;
    return _control->CurrentScreen() == _missionsScreen && !(lobby && lobby.object->IsActiveSelf());
}

engine::Routine TutorialPopups::UntilMapInView() {
    // Back from an arena match, the arena lobby opens over the map as soon as the map is asked for.
    AWAIT(WaitForMissions());
    AWAIT(engine::Until([this] { return IsMapInView(); }));
}

// The key is taken by value because the routine suspends before it uses it; a reference might not
// outlive that wait.
engine::Routine TutorialPopups::MapDialogStep(std::string key) {
    AWAIT(UntilMapInView());
    AWAIT(DialogStep(std::move(key)));
}

// Ends when the dialog is no longer visible, so code after the await can count on the player
// having closed it or on something else having hidden it.
engine::Routine TutorialPopups::DialogStep(std::string key) {
    _dialogPopup->SetInfo(key, true);
    _dialogPopup->Show();
    AWAIT(WhileVisible(&_dialogPopup->Object()));
}

engine::Routine TutorialPopups::NormalMission() {
    // The choice is cleared so that the loop further down really waits for the player to pick a
    // type; an old choice would end it at once.
    SelectFirstRegionType(std::nullopt);
    for (const auto& pin : {_repetitionMissionsPin, _specialMissionsPin, _multiKillMissionsPin, _dailyMissionsPin}) {
        Show(pin, false);
    }
    AWAIT(WaitForMissions());
    if (!_shownNormalMissionDialog) {
        AWAIT(MapDialogStep(_missionsDialogText));
        // Set only after the dialog has closed, so a routine that is stopped halfway shows it
        // again the next time.
        _shownNormalMissionDialog = true;
    }
    Show(_normalMissionsHint, true);
    while (!App::User()->Regions().SelectedLevelType()) AWAIT(engine::NextFrame());
    Show(_normalMissionsHint, false);
    Show(_startMissionHint, true);
    Show(_energyHint, true);
}

// Has no end of its own: after the dialog it adjusts the hints every frame until the routine is
// stopped from outside.
engine::Routine TutorialPopups::StartRepetitionMissionTutorialProcess() {
    Show(_repetitionMissionsPin, true);
    Show(_repetitionMissionsHint, true);
    Show(_specialMissionsPin, SpecialProgress() > 0);
    Show(_multiKillMissionsPin, false);
    Show(_normalMissionsLocked, false);
    // The type is chosen for the player in advance, so with region 0 selected the loop starts by
    // pointing at the start button.
    SelectFirstRegionType(Type::Repetition);
    AWAIT(WaitForMissions());
    if (!ShownRepetitionDialog()) {
        AWAIT(MapDialogStep(_repetitionDialogText));
        UPlayerUtils::Save(ShownRepetitionMissionDialogKey, 1);
    }
    for (;;) {
        const bool repetition = FirstRegionType() == Type::Repetition;
        const bool firstRegion = App::User()->Regions().Selected() == App::User()->Regions()[0];
        // At most one of the two hints is on. In region 0 the start button is pointed at when
        // repetition is chosen and the pin when it is not; in any other region both are off.
        Show(_startMissionHint, repetition && firstRegion);
        Show(_repetitionMissionsHint, !repetition && firstRegion);
        AWAIT(engine::NextFrame());
    }
}

// The stricter variant: the start button stays locked until the player has chosen a repetition
// mission, and locks again whenever another type is chosen.
engine::Routine TutorialPopups::StartRepetitionMissionAggressiveTutorialProcess() {
    // Before the dialog has been seen the choice is moved away from repetition, so that the player
    // has to tap the pin to get out of the first loop.
    if (UPlayerUtils::GetInt(ShownRepetitionMissionDialogKey) == 0) SelectFirstRegionType(Type::Normal);
    Show(_repetitionMissionsPin, true);
    Show(_specialMissionsPin, SpecialProgress() > 0);
    for (const auto& object : {_multiKillMissionsPin, _normalMissionsLocked, _dailyMissionsPin}) Show(object, false);
    AWAIT(WaitForMissions());
    if (ShownRepetitionDialog()) {
        Show(_hintRepetitionAggressive, false);
    } else {
        AWAIT(MapDialogStep(_repetitionDialogText));
        UPlayerUtils::Save(ShownRepetitionMissionDialogKey, 1);
        Show(_hintRepetitionAggressive, true);
        while (FirstRegionType() != Type::Repetition) {
            // Locked anew on every frame, so that it does not stay open if something else enables
            // it in the meantime.
            if (_startMissionButton) _startMissionButton->SetInteractable(false);
            AWAIT(engine::NextFrame());
        }
        Show(_hintRepetitionAggressive, false);
    }
    for (;;) {
        const bool repetition = FirstRegionType() == Type::Repetition;
        Show(_hintRepetitionAggressive, !repetition);
        Show(_startMissionHint, repetition);
        if (_startMissionButton) _startMissionButton->SetInteractable(repetition);
        AWAIT(engine::NextFrame());
    }
}

// Gives the help once announced, as full upgrades or as coins, and then points at the special
// mission for as long as the missions screen is open.
engine::Routine TutorialPopups::GivePrizeToPlaySpecialMission() {
    Show(_repetitionMissionsPin, true);
    Show(_specialMissionsPin, true);
    Show(_multiKillMissionsPin, false);
    UserSelf::Profile& user = *App::User();
    HelpsToReachSecondCity& help = *App::GetHelpsToReachSecondCity();
    if (help.ShouldGiveFullUpgrades()) {
        _buttonDialogPopup->SetInfoFormat("PopupGivingAllUpgrades", {});
        _buttonDialogPopup->Show();
        AWAIT(WhileVisible(&_buttonDialogPopup->Object()));
        // The thanks show the rifle that was upgraded, which need not be the first one.
        const engine::Ref<WeaponData> rifle = user.BestRifleOwned();
        if (rifle) rifle->MaximizeUpgrades();
        // Without a rifle nothing is upgraded, and the thanks fall back to the first weapon so
        // that the window has something to show.
        _buyWeaponThanks->Show(rifle ? rifle : user.FirstWeapon(),
                               engine::Localization::Get("FullyUpgradedOldRifleTitle"), {}, false);
        if (_buyThanks) AWAIT(WhileVisible(&_buyThanks->Object()));
    } else {
        // Read once, so that the sum in the dialog is the sum that is paid after it closes.
        const int coins = help.CoinsPrizeAmount();
        _buttonDialogPopup->SetInfoFormat("PopupGivingCoinsHelp", {std::to_string(coins)});
        _buttonDialogPopup->Show();
        AWAIT(WhileVisible(&_buttonDialogPopup->Object()));
        user.AddSoftCurrency(coins);
    }
    // Marked only after the prize has been handed over. In the coin branch the payment, the mark
    // and the save follow each other without an await, so no frame passes between them.
    help.SetPrizeGiven(true);
    App::SaveGame();
    // Unlike the endless loops of other routines here, this one ends by itself when the player
    // leaves the screen.
    while (_control->CurrentScreen() == _missionsScreen) {
        const bool special = FirstRegionType() == Type::Special;
        Show(_specialMissionsHint, !special);
        Show(_startMissionHint, special);
        AWAIT(engine::NextFrame());
    }
}

engine::Routine TutorialPopups::SpecialMission() {
    // On the first visit the choice is set to normal, so that the wait after the dialog needs a
    // real tap on the special pin.
    if (!_shownSpecialMissionDialog) SelectFirstRegionType(Type::Normal);
    Show(_specialMissionsPin, true);
    AWAIT(WaitForMissions());
    if (_shownSpecialMissionDialog) {
        Show(_specialMissionsHint, false);
        Show(_startMissionHint, true);
    } else {
        AWAIT(MapDialogStep(_specialDialogText));
        Show(_specialMissionsHint, true);
        while (FirstRegionType() != Type::Special) AWAIT(engine::NextFrame());
        // Set only once the player has chosen a special mission; leaving before that brings the
        // dialog back on the next run.
        _shownSpecialMissionDialog = true;
        Show(_specialMissionsHint, false);
        Show(_startMissionHint, true);
    }
    for (;;) {
        Show(_startMissionHint, FirstRegionType() == Type::Special);
        AWAIT(engine::NextFrame());
    }
}

// Tells of a newly unlocked region while the map still shows the one before it, and then moves the
// selection on to the new one.
engine::Routine TutorialPopups::NotifyRegionUnlocks() {
    UserSelf::Profile& user = *App::User();
    const engine::Ref<RegionData> unlocked = user.RegionUnlockNotify();
    const int index = unlocked ? user.Regions().IndexOf(unlocked) : -1;
    // Covers both a missing notice, which gives -1, and region 0, which has no region before it to
    // return to.
    if (index > 0) {
        // The texts start with the second region, so they are offset by one: region index 2 uses
        // text 1. A region without a text or one already played skips the dialog but is still
        // selected below.
        if (index - 1 < static_cast<int>(_regionUnlockTexts.size()) && !HasBeenPlayed(*unlocked)) {
            user.Regions().SetSelected(user.Regions()[index - 1]);
            AWAIT(MapDialogStep(_regionUnlockTexts[index - 1]));
        }
        user.Regions().SetSelected(unlocked);
    }
    // The notice is cleared and saved last, so stopping the routine during the dialog leaves it in
    // place.
    user.ClearUnlockRegion();
    App::SaveGame();
}

engine::Routine TutorialPopups::ShowRepetitionHintProcess() {
    while (_control->CurrentScreen() == _missionsScreen) {
        const bool repetition = FirstRegionType() == Type::Repetition;
        Show(_hintRepetitionAggressive, !repetition);
        Show(_startMissionHint, repetition);
        AWAIT(engine::NextFrame());
    }
}

// Explains once per run and then keeps the repetition pin marked while another type is chosen; the
// start button is left alone here.
engine::Routine TutorialPopups::EnteredUpgradesWithoutMoneyProcess() {
    AWAIT(MapDialogStep("WantedTutorialPopup"));
    while (_control->CurrentScreen() == _missionsScreen) {
        Show(_hintRepetitionAggressive, FirstRegionType() != Type::Repetition);
        AWAIT(engine::NextFrame());
    }
}

engine::Routine TutorialPopups::DailyMission() {
    Show(_dailyMissionsPin, true);
    // The switch leaves out only this first hint and the automatic choice. The dialog and the loop
    // at the end run in either case.
    if (!TestController::Switches().beCancleGuide) {
        Show(_dailyMissionsHint, true);
        SelectFirstRegionType(Type::Daily);
    }
    AWAIT(WaitForMissions());
    if (!_shownDailyMissionDialog) {
        AWAIT(MapDialogStep(_dailyDialogText));
        _shownDailyMissionDialog = true;
        App::User()->SetDailyNotify(true);
    }
    for (;;) {
        const bool daily = FirstRegionType() == Type::Daily;
        Show(_startMissionHint, daily);
        Show(_dailyMissionsHint, !daily);
        AWAIT(engine::NextFrame());
    }
}

engine::Routine TutorialPopups::MapPVPUnlocks() {
    // Players who have been through this tutorial leave before any pin is touched.
    if (App::HasMapPVPTutorials()) co_return;
    App::beTutorialMapPVP = true;
    for (const auto& pin : _mapPVPPins) {
        if (!pin) continue;
        pin->Object().SetActive(true);
        pin->SetTutorialTip(true);
    }
    const int selected = App::User()->Regions().IndexOf(App::User()->Regions().Selected());
    // The pins and the regions are separate lists, so the index is checked against both ends, and
    // the entry for null, before it is used.
    if (selected >= 0 && selected < static_cast<int>(_mapPVPPins.size()) && _mapPVPPins[selected]) {
        _mapPVPPins[selected]->SetTutorialTip(true);
    }
    AWAIT(MapDialogStep("DialogPVPUnlock"));
}

}  // namespace Menu
