/*
 * Connects the menu guidance to the app's events and runs the walkthroughs that need the player to
 * act. Waking subscribes to screen changes, mission starts, item upgrades and new sessions, then
 * starts the entry sequence; destruction undoes those subscriptions. The walkthroughs are routines
 * that look at profile and screen state once a frame and show or hide hints to match, so they
 * follow the player instead of dictating steps. The event handlers talk to them through member
 * flags such as `_hasUpgraded`, and what must outlast the menus goes into the profile.
 */
#include "game/offers/flow/TutorialPopups.h"

#include "game/events/daily/DailyBonus.h"
#include "game/events/daily/DailyBonusPopup.h"
#include "game/events/wanted/WantedControl.h"
#include "game/menus/map/MapMissionPinMostWanted.h"

#include "engine/scene/Reflect.h"
#include "game/app/TestController.h"
#include "game/content/profile/Profile.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/menus/arsenal/Upgrades.h"
#include "game/menus/missions/Missions.h"
#include "game/services/cloud/CloudSave.h"
#include "game/store/Store.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/windows/DialogPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(HintDisplay);
REGISTER_TYPE(TutorialPopups);

// A default-built section, so GrindFlowType is 1 here, the value under which repeatable missions
// are not suggested.
const TutorialPopups::MenuFlowConfig TutorialPopups::MenuFlowConfig::Default{};

void TutorialPopups::MenuFlowConfig::Reflect(engine::Type<MenuFlowConfig>& type) {
    type.Field("GrindFlowType", &MenuFlowConfig::GrindFlowType);
}

// Registers the links to screens, popups, hints and pins, and the dialog texts. The bool and
// counter members are left out on purpose of scope: they are working state and start from their
// initialisers in every new instance.
void TutorialPopups::Reflect(engine::Type<TutorialPopups>& type) {
    using Self = TutorialPopups;
    type.Field("_control", &Self::_control).Field("_home", &Self::_home);
    type.Field("_homeScreen", &Self::_homeScreen)
        .Field("_hubScreen", &Self::_hubScreen)
        .Field("_arsenalScreen", &Self::_arsenalScreen)
        .Field("_missionsScreen", &Self::_missionsScreen)
        .Field("_upgradesScreen", &Self::_upgradesScreen);
    type.Field("_arsenal", &Self::_arsenal).Field("_missions", &Self::_missions).Field("_upgrades", &Self::_upgrades);
    type.Field("_backButton", &Self::_backButton).Field("_dialogPopup", &Self::_dialogPopup);
    type.Field("_buttonDialogPopup", &Self::_buttonDialogPopup).Field("_dailyBonusPopup", &Self::_dailyBonusPopup);
    type.Field("_buyWeaponThanks", &Self::_buyWeaponThanks);
    type.Field("_selectWeaponHint", &Self::_selectWeaponHint).Field("_buyWeaponHint", &Self::_buyWeaponHint);
    type.Field("_backButtonHint", &Self::_backButtonHint).Field("_goMissionsHint", &Self::_goMissionsHint);
    type.Field("_missionsDialogText", &Self::_missionsDialogText)
        .Field("_repetitionMissionsPin", &Self::_repetitionMissionsPin);
    type.Field("_startMissionHint", &Self::_startMissionHint).Field("_energyHint", &Self::_energyHint);
    type.Field("_repetitionDialogText", &Self::_repetitionDialogText);
    type.Field("_goUpgradesHint", &Self::_goUpgradesHint).Field("_moreCurrenciesHint", &Self::_moreCurrenciesHint);
    type.Field("_selectUpgradeHint", &Self::_selectUpgradeHint).Field("_buyUpgradeHint", &Self::_buyUpgradeHint);
    type.Field("_specialDialogText", &Self::_specialDialogText).Field("_regionUnlockTexts", &Self::_regionUnlockTexts);
    type.Field("_starterPackPin", &Self::_starterPackPin).Field("_goArsenalHint", &Self::_goArsenalHint);
    type.Field("_multiKillDialogText", &Self::_multiKillDialogText)
        .Field("_dailyDialogText", &Self::_dailyDialogText)
        .Field("_specOpsDialogText", &Self::_specOpsDialogText);
    type.Field("_missionsScreenTip", &Self::_missionsScreenTip)
        .Field("_labelMissionsScreenTip", &Self::_labelMissionsScreenTip);
    type.Field("_optionsScreen", &Self::_optionsScreen);
    type.Field("_startMissionButton", &Self::_startMissionButton).Field("_buyThanks", &Self::_buyThanks);
    type.Field("_normalMissionsLocked", &Self::_normalMissionsLocked)
        .Field("_investigationPins", &Self::_investigationPins)
        .Field("_mapPVPPins", &Self::_mapPVPPins);
    type.Field("_specialMissionsHint", &Self::_specialMissionsHint)
        .Field("_normalMissionsHint", &Self::_normalMissionsHint)
        .Field("_repetitionMissionsHint", &Self::_repetitionMissionsHint)
        .Field("_dailyMissionsHint", &Self::_dailyMissionsHint);
    type.Field("_specialMissionsPin", &Self::_specialMissionsPin)
        .Field("_multiKillMissionsPin", &Self::_multiKillMissionsPin)
        .Field("_dailyMissionsPin", &Self::_dailyMissionsPin)
        .Field("_hintRepetitionAggressive", &Self::_hintRepetitionAggressive);
    type.Method("CheckSpecialMissionFinished", &Self::CheckSpecialMissionFinished);
}

// A null link is ignored, so callers can pass optional pins and hints without testing them first.
void TutorialPopups::Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void TutorialPopups::Show(const engine::Ref<HintDisplay>& hint, bool shown) {
    if (hint) hint->Object().SetActive(shown);
}

// The Ref is taken by value because the routine outlives the call that made it and needs its own
// copy between frames. A null object ends the wait at once.
engine::Routine TutorialPopups::WhileVisible(engine::Ref<engine::SceneObject> object) {
    while (object && object->IsActiveSelf()) AWAIT(engine::NextFrame());
}

void TutorialPopups::OnWake() {
    _control->ScreenChanged.Add(this, &TutorialPopups::OnScreenChanged);
    if (_missions) _missions->WillStartMission.Add(this, &TutorialPopups::OnWillStartMission);
    App::User()->Inventory().ItemUpgradeChanged.Add(this, &TutorialPopups::OnItemUpgradeChanged);
    App::SessionStarted.Add(this, &TutorialPopups::OnStartSession);
    if (const auto cloud = App::GetCloudSave()) cloud->SetTutorialPopups(this);
    // The exchange hands the old value on and clears it in one step: the first instance of the run
    // passes true, an instance made on a later return to the menus passes false. OnStartSession
    // passes true whatever this flag says.
    StartRoutine(OnEnteredMenus(std::exchange(isFirstTime, false)));
}

void TutorialPopups::OnDestroy() {
    if (_control) _control->ScreenChanged.RemoveAll(this);
    if (_missions) _missions->WillStartMission.RemoveAll(this);
    // The app may already be gone at shutdown, and everything below is reached through it. The
    // control and the missions are not, so they are unsubscribed before this test.
    if (!App::Instance()) return;
    if (const auto cloud = App::GetCloudSave()) cloud->SetTutorialPopups({});
    App::User()->Inventory().ItemUpgradeChanged.RemoveAll(this);
    App::SessionStarted.RemoveAll(this);
}

void TutorialPopups::OnStartSession() {
    StartRoutine(OnEnteredMenus(true));
}

void TutorialPopups::OnWillStartMission() {
    // Starting a mission retires the arsenal hint: once the flag is set CanNotifyArsenal answers
    // false, and the hub stops choosing that hint.
    if (CanNotifyArsenal()) App::User()->SetArsenalNotify(true);
}

void TutorialPopups::OnItemUpgradeChanged(engine::Ref<ItemData>, const std::string&, int, int) {
    // An upgrade of any item and any part counts; BuyUpgrades polls this flag to learn that its
    // step is done.
    _hasUpgraded = true;
}

engine::Routine TutorialPopups::BuyWeapon() {
    UserSelf::Profile& user = *App::User();
    // Hidden first, so the player cannot back out while the transitions, popups and dialog below
    // are being waited for.
    _backButton->SetActive(false);
    AWAIT(_control->GetWindowManager()->DoWaitTransitions());
    const PanelControl& panels = *PanelControl::Instance();
    // Closing one of them may open another: a bought start pack hands over its contents.
    const auto anyVisible = [&] {
        const auto visible = [](const engine::Ref<engine::SceneObject>& popup) {
            return popup && popup->IsActiveSelf();
        };
        return (_dailyBonusPopup && _dailyBonusPopup->Object().IsActiveSelf()) ||
               visible(panels._getRewardPop.object) || visible(panels._giftStartPackage.object);
    };
    while (anyVisible()) AWAIT(engine::NextFrame());
    if (!user.SelectedWeapon()) {
        _dialogPopup->SetInfo("DialogArsenalTutorial", true);
        _dialogPopup->Show();
        AWAIT(WhileVisible(&_dialogPopup->Object()));
    }
    const engine::Ref<WeaponData> first = user.FirstWeapon();
    // Tops the balance up to exactly the price, so the purchase cannot stall for lack of coins.
    // With a price of 500, a balance of 120 becomes 500 and one of 800 stays; a weapon without a
    // coin price changes nothing.
    if (const auto price = first->SoftCurrencyCost(); price && user.SoftCurrency() < *price) {
        user.SetSoftCurrency(*price);
    }
    // Two selections are in play: the profile's weapon ends the loop, while the one picked in the
    // arsenal chooses the hint. Nothing picked shows the select hint, the first weapon picked
    // shows the buy hint, and another weapon picked shows neither.
    while (!user.SelectedWeapon()) {
        // The player may still wander to another screen, and there the back button is needed to
        // return.
        _backButton->SetActive(_control->CurrentScreen() != _arsenalScreen);
        Show(_selectWeaponHint, !_arsenal->SelectedWeapon());
        Show(_buyWeaponHint, _arsenal->SelectedWeapon() == first);
        AWAIT(engine::NextFrame());
    }
    Show(_selectWeaponHint, false);
    Show(_buyWeaponHint, false);
    _backButton->SetActive(true);
    // The routine stays alive until the hub is reached and sets the button active again every
    // frame, so that the way back remains open.
    while (_control->CurrentScreen() != _hubScreen) {
        _backButton->SetActive(true);
        AWAIT(engine::NextFrame());
    }
}

engine::Routine TutorialPopups::BuyUpgrades() {
    // Cleared before the loop, or an upgrade made earlier in this visit would end the walkthrough
    // at once. The part choice is emptied for the same reason: the select hint has to come first.
    _hasUpgraded = false;
    _upgrades->SetSelectedPartName({});
    while (!_hasUpgraded) {
        const bool partChosen = !_upgrades->SelectedPartName().empty();
        Show(_selectUpgradeHint, !partChosen);
        Show(_buyUpgradeHint, partChosen);
        AWAIT(engine::NextFrame());
    }
    Show(_backButtonHint, true);
    Show(_selectUpgradeHint, false);
    Show(_buyUpgradeHint, false);
}

engine::Routine TutorialPopups::UnlockRegionToUpdateWeaponMaxLV() {
    AWAIT(engine::RealSeconds(0.5F));
    UserSelf::Profile& user = *App::User();
    // Held for the whole routine, so the popup at the end presents the weapon that was raised even
    // if the selection changes while the dialog is open.
    const engine::Ref<WeaponData> weapon = user.SelectedWeapon();
    if (weapon) {
        Store& store = *App::GetStore();
        for (const char* name : {"Body", "Muzzle", "Grip", "Scope", "Clip", "Ammo", "Silencer"}) {
            const engine::Ref<WeaponData::UpgradablePart> part = weapon->GetPartUpgrade(name);
            if (!part) continue;
            // A gift charges nothing: a timed upgrade still on its way is handed over at once, before the rest.
            const Store::Item item(&*part);
            while (store.GetPendingOrderForItem(item)) {
                // An order that cannot be delivered would stay pending and keep this loop
                // spinning, so a failure leaves it.
                if (!store.DeliverOrder(item)) break;
            }
            // The level is read after the deliveries, so what they added is not given twice. A
            // part at level 2 of 5 gets 3 more levels; one already at its maximum gets 0.
            part->BuyApply(weapon->Upgrades().GetMaxLevel(name) - part->GetUpgradeLevel());
        }
    }
    // The flag below is kept at once, so the raised parts are kept with it.
    App::SaveGame();
    user.SetBeTutorialWeaponMaxLV(true);
    AWAIT(DialogStep("DialogWeaponUpgradeMax"));
    // Without a selected weapon the flag is still set and the dialog still shown; just the popup,
    // which needs a weapon to present, is left out.
    if (!weapon) co_return;
    const engine::Ref<BuyWeaponThanks> thanks = PanelControl::Instance()->buyWeaponTanks;
    thanks->Show(weapon, weapon->Title(), {}, false, {}, true);
    AWAIT(WhileVisible(&thanks->Object()));
}

}  // namespace Menu
