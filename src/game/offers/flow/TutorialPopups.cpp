#include "game/offers/flow/TutorialPopups.h"

#include "engine/scene/Reflect.h"
#include "game/app/TestController.h"
#include "game/content/profile/Profile.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/menus/arsenal/Upgrades.h"
#include "game/ui/windows/DialogPopup.h"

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

engine::Routine WhileVisible(engine::Ref<engine::SceneObject> object) {
    while (object && object->IsActiveSelf()) AWAIT(engine::NextFrame());
}

}  // namespace

REGISTER_TYPE(HintDisplay);
REGISTER_TYPE(TutorialPopups);

void TutorialPopups::Reflect(engine::Type<TutorialPopups>& type) {
    using Self = TutorialPopups;
    type.Field("_control", &Self::_control).Field("_home", &Self::_home);
    type.Field("_hubScreen", &Self::_hubScreen)
        .Field("_arsenalScreen", &Self::_arsenalScreen)
        .Field("_upgradesScreen", &Self::_upgradesScreen);
    type.Field("_arsenal", &Self::_arsenal).Field("_upgrades", &Self::_upgrades);
    type.Field("_backButton", &Self::_backButton).Field("_dialogPopup", &Self::_dialogPopup);
    type.Field("_selectWeaponHint", &Self::_selectWeaponHint).Field("_buyWeaponHint", &Self::_buyWeaponHint);
    type.Field("_backButtonHint", &Self::_backButtonHint);
    type.Field("_selectUpgradeHint", &Self::_selectUpgradeHint).Field("_buyUpgradeHint", &Self::_buyUpgradeHint);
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
    if (screen != _hubScreen) return;
    UserSelf::Profile& user = *App::User();
    ShowHint(_backButtonHint, false);
    if (TestController::Switches().beCancleGuide && !user.SelectedWeapon()) EquipFirstWeapon(user);
    if (user.TutorialBlockMenuAccess()) return PlayTutorialMission();
    if (!user.SelectedWeapon()) _control->ShowScreen(_control->ArsenalScreen());
}

void TutorialPopups::OnArsenalScreen() {
    ShowHint(_backButtonHint, false);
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

void TutorialPopups::PlayTutorialMission() {
    _control->GoBack();
    const engine::Ref<LevelData> level = App::User()->Regions()[0]->NormalLevels().Top();
    App::PlayLevel(level);
    if (!level->Region()->IsReadyLevel(level)) _home->SetLoadLevelProgress(true, level);
}

}  // namespace Menu
