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
#include "game/store/Store.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/windows/DialogPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

namespace {

void EquipFirstWeapon(UserSelf::Profile& user) {
    const engine::Ref<WeaponData> first = user.FirstWeapon();
    if (!first->Owned()) first->BuyApply(1);
    if (!user.SelectedWeapon() && user.CanSelectWeapon(first)) user.SetSelectedWeapon(first);
}

void ShowHint(const engine::Ref<HintDisplay>& hint, bool shown) {
    if (hint) hint->Object().SetActive(shown);
}

}  // namespace

REGISTER_TYPE(HintDisplay);
REGISTER_TYPE(TutorialPopups);

void TutorialPopups::Reflect(engine::Type<TutorialPopups>& type) {
    using Self = TutorialPopups;
    type.Field("_control", &Self::_control).Field("_home", &Self::_home);
    type.Field("_hubScreen", &Self::_hubScreen)
        .Field("_arsenalScreen", &Self::_arsenalScreen)
        .Field("_missionsScreen", &Self::_missionsScreen)
        .Field("_upgradesScreen", &Self::_upgradesScreen);
    type.Field("_arsenal", &Self::_arsenal).Field("_missions", &Self::_missions).Field("_upgrades", &Self::_upgrades);
    type.Field("_backButton", &Self::_backButton).Field("_dialogPopup", &Self::_dialogPopup);
    type.Field("_dailyBonusPopup", &Self::_dailyBonusPopup);
    type.Field("_buttonDialogPopup", &Self::_buttonDialogPopup).Field("_buyWeaponThanks", &Self::_buyWeaponThanks);
    type.Field("_selectWeaponHint", &Self::_selectWeaponHint).Field("_buyWeaponHint", &Self::_buyWeaponHint);
    type.Field("_backButtonHint", &Self::_backButtonHint);
    type.Field("_missionsDialogText", &Self::_missionsDialogText)
        .Field("_repetitionMissionsPin", &Self::_repetitionMissionsPin);
    type.Field("_startMissionHint", &Self::_startMissionHint).Field("_energyHint", &Self::_energyHint);
    type.Field("_repetitionDialogText", &Self::_repetitionDialogText);
    type.Field("_selectUpgradeHint", &Self::_selectUpgradeHint).Field("_buyUpgradeHint", &Self::_buyUpgradeHint);
    type.Field("_specialDialogText", &Self::_specialDialogText).Field("_regionUnlockTexts", &Self::_regionUnlockTexts);
    type.Field("_dailyDialogText", &Self::_dailyDialogText);
    type.Field("_startMissionButton", &Self::_startMissionButton).Field("_buyThanks", &Self::_buyThanks);
    type.Field("_normalMissionsLocked", &Self::_normalMissionsLocked).Field("_mapPVPPins", &Self::_mapPVPPins);
    type.Field("_specialMissionsHint", &Self::_specialMissionsHint)
        .Field("_normalMissionsHint", &Self::_normalMissionsHint)
        .Field("_repetitionMissionsHint", &Self::_repetitionMissionsHint)
        .Field("_dailyMissionsHint", &Self::_dailyMissionsHint);
    type.Field("_specialMissionsPin", &Self::_specialMissionsPin)
        .Field("_multiKillMissionsPin", &Self::_multiKillMissionsPin)
        .Field("_dailyMissionsPin", &Self::_dailyMissionsPin)
        .Field("_hintRepetitionAggressive", &Self::_hintRepetitionAggressive);
}

engine::Routine TutorialPopups::WhileVisible(engine::Ref<engine::SceneObject> object) {
    while (object && object->IsActiveSelf()) AWAIT(engine::NextFrame());
}

void TutorialPopups::OnWake() {
    _control->ScreenChanged.Add(this, &TutorialPopups::OnScreenChanged);
    App::User()->Inventory().ItemUpgradeChanged.Add(this, &TutorialPopups::OnItemUpgradeChanged);
}

void TutorialPopups::OnDestroy() {
    if (App::Instance()) App::User()->Inventory().ItemUpgradeChanged.RemoveAll(this);
}

void TutorialPopups::OnItemUpgradeChanged(engine::Ref<ItemData>, const std::string&, int, int) {
    _hasUpgraded = true;
}

void TutorialPopups::OnScreenChanged(engine::Ref<Screen> screen) {
    if (screen == _arsenalScreen) return OnArsenalScreen();
    if (screen == _upgradesScreen) return OnUpgradesScreen();
    if (screen == _missionsScreen) return ShowInvestigationPins();
    if (screen != _hubScreen) return;
    UserSelf::Profile& user = *App::User();
    ShowHint(_backButtonHint, false);
    if (TestController::Switches().beCancleGuide && !user.SelectedWeapon()) EquipFirstWeapon(user);
    if (user.TutorialBlockMenuAccess()) return PlayTutorialMission();
    if (!user.SelectedWeapon()) _control->ShowScreen(_control->ArsenalScreen());
}

void TutorialPopups::ShowInvestigationPins() {
    const bool enabled = App::GetWantedControl()->WantedEnabled();
    for (const auto& pin : MostWantedPins) {
        if (pin) pin->Object().SetActive(enabled);
    }
}

void TutorialPopups::OnArsenalScreen() {
    ShowHint(_backButtonHint, false);
    if (_dailyBonusPopup && App::GetDailyBonus()->CanGetPrize()) _dailyBonusPopup->Show();
    if (App::User()->SelectedWeapon()) {
        ShowHint(_selectWeaponHint, false);
        ShowHint(_buyWeaponHint, false);
        return;
    }
    _arsenal->SetSelectedWeapon(App::User()->FirstWeapon());
    StartRoutine(BuyWeapon());
}

void TutorialPopups::OnUpgradesScreen() {
    if (App::User()->HasMadeAnyUpgrade() || App::BeTutorialUpdateByFail) {
        ShowHint(_selectUpgradeHint, false);
        ShowHint(_buyUpgradeHint, false);
        ShowHint(_backButtonHint, false);
        if (App::BeTutorialUpdateByFail) _upgrades->SetSelectedPartName("Clip");
        return;
    }
    StartRoutine(BuyUpgrades());
}

engine::Routine TutorialPopups::BuyWeapon() {
    UserSelf::Profile& user = *App::User();
    _backButton->SetActive(false);
    AWAIT(_control->GetWindowManager()->DoWaitTransitions());
    const PanelControl& panels = *PanelControl::Instance();
    if (_dailyBonusPopup) AWAIT(WhileVisible(&_dailyBonusPopup->Object()));
    AWAIT(WhileVisible(panels._getRewardPop.object));
    AWAIT(WhileVisible(panels._giftStartPackage.object));
    if (!user.SelectedWeapon()) {
        _dialogPopup->SetInfo("DialogArsenalTutorial", true);
        _dialogPopup->Show();
        AWAIT(WhileVisible(&_dialogPopup->Object()));
    }
    const engine::Ref<WeaponData> first = user.FirstWeapon();
    if (const auto price = first->IntegralSoftCurrencyCost(); price && user.SoftCurrency() < *price) {
        user.SetSoftCurrency(*price);
    }
    while (!user.SelectedWeapon()) {
        _backButton->SetActive(_control->CurrentScreen() != _arsenalScreen);
        ShowHint(_selectWeaponHint, !_arsenal->SelectedWeapon());
        ShowHint(_buyWeaponHint, _arsenal->SelectedWeapon() == first);
        AWAIT(engine::NextFrame());
    }
    ShowHint(_selectWeaponHint, false);
    ShowHint(_buyWeaponHint, false);
    _backButton->SetActive(true);
    while (_control->CurrentScreen() != _hubScreen) {
        _backButton->SetActive(true);
        AWAIT(engine::NextFrame());
    }
}

engine::Routine TutorialPopups::BuyUpgrades() {
    _hasUpgraded = false;
    _upgrades->SetSelectedPartName({});
    while (!_hasUpgraded) {
        const bool partChosen = !_upgrades->SelectedPartName().empty();
        ShowHint(_selectUpgradeHint, !partChosen);
        ShowHint(_buyUpgradeHint, partChosen);
        AWAIT(engine::NextFrame());
    }
    ShowHint(_backButtonHint, true);
    ShowHint(_selectUpgradeHint, false);
    ShowHint(_buyUpgradeHint, false);
}

engine::Routine TutorialPopups::UnlockRegionToUpdateWeaponMaxLV() {
    AWAIT(engine::RealSeconds(0.5F));
    UserSelf::Profile& user = *App::User();
    const engine::Ref<WeaponData> weapon = user.SelectedWeapon();
    if (weapon) {
        Store& store = *App::GetStore();
        for (const char* name : {"Body", "Muzzle", "Grip", "Scope", "Clip", "Ammo", "Silencer"}) {
            const engine::Ref<WeaponData::UpgradablePart> part = weapon->GetPartUpgrade(name);
            if (!part) continue;
            // A gift charges nothing: a timed upgrade still on its way is handed over at once, before the rest.
            const Store::Item item(&*part);
            while (store.GetPendingOrderForItem(item)) {
                if (!store.DeliverOrder(item)) break;
            }
            part->BuyApply(weapon->Upgrades().GetMaxLevel(name) - part->GetUpgradeLevel());
        }
    }
    // The flag below is kept at once, so the raised parts are kept with it.
    App::SaveGame();
    user.SetBeTutorialWeaponMaxLV(true);
    AWAIT(DialogStep("DialogWeaponUpgradeMax"));
    if (!weapon) co_return;
    const engine::Ref<BuyWeaponThanks> thanks = PanelControl::Instance()->buyWeaponTanks;
    thanks->Show(weapon, weapon->Title(), {}, false, {}, true);
    AWAIT(WhileVisible(&thanks->Object()));
}

void TutorialPopups::PlayTutorialMission() {
    _control->GoBack();
    const engine::Ref<LevelData> level = App::User()->Regions()[0]->NormalLevels().Top();
    App::PlayLevel(level);
    if (!level->Region()->IsReadyLevel(level)) _home->SetLoadLevelProgress(true, level);
}

}  // namespace Menu
