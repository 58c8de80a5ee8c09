/*
 * Runs the screen where the parts of the selected weapon are upgraded. Tabs, upgrades, a change of
 * weapon and the buy panel all lead to UpdateUI, which redraws from the profile's weapon and
 * _selectedPartName and does nothing while the screen is hidden. UpdateBestPart has to run before
 * it, as the tabs show _bestPartName. The buy area slides in only if it was hidden, so a method
 * that wants the slide hides it first. App::BeTutorialUpdateByFail turns the purchase into a gift,
 * and ends with it or with the screen.
 */
#include "game/menus/arsenal/Upgrades.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollBase.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "engine/widgets/toolkit/Toggle.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/content/profile/Profile.h"
#include "game/hud/OptionalWidgets.h"
#include "game/menus/arsenal/ArsenalRoutines.h"
#include "game/menus/arsenal/UpgradePartName.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/menus/arsenal/stats/WeaponInfo.h"
#include "game/store/buy/BuyPanel.h"
#include "game/ui/windows/DialogPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(Upgrades);

namespace {

/// The part that the tutorial after a failed mission gives away.
const std::string TutorialPart = "Clip";

engine::Ref<UpgradablePart> EquippedPart(const std::string& partName) {
    const auto weapon = App::User()->SelectedWeapon();
    return weapon ? weapon->GetPartUpgrade(partName) : nullptr;
}

bool HasArrived(const UpgradablePart* part) {
    const auto order = part ? App::GetStore()->GetPendingOrderForItem(part) : nullptr;
    return order && order->IsReady();
}

/// That tutorial holds the player on the screen, so it must end when there is no step left to give.
void EndTutorialIfPointless() {
    const auto part = EquippedPart(TutorialPart);
    // An order under way counts as done: level 3 with one more ordered, of at most 4, gives 3 + 1
    // >= 4 and ends the tutorial.
    const auto order = part ? App::GetStore()->GetPendingOrderForItem(part) : nullptr;
    if (!part || part->GetUpgradeLevel() + (order ? order->Quantity() : 0) >= part->MaxLevel())
        App::BeTutorialUpdateByFail = false;
}

}  // namespace

void Upgrades::Reflect(engine::Type<Upgrades>& type) {
    type.Base<Window>().Field("_weaponInfo", &Upgrades::_weaponInfo).Field("_rifleView", &Upgrades::_rifleView);
    type.Field("_buyAreaTitleText", &Upgrades::_buyAreaTitleText)
        .Field("_buyAreaTitleLabel", &Upgrades::_buyAreaTitleLabel);
    type.Field("_currentLevelText", &Upgrades::_currentLevelText)
        .Field("_currentLevelLabel", &Upgrades::_currentLevelLabel);
    type.Field("_buyAreasParent", &Upgrades::_buyAreasParent)
        .Field("_buyPanel", &Upgrades::_buyPanel)
        .Field("_buyPanelDelay", &Upgrades::_buyPanelDelay);
    type.Field("_maxedOutPanel", &Upgrades::_maxedOutPanel).Field("_upgradePartsName", &Upgrades::_upgradePartsName);
    type.Field("_deliveryTimeObject", &Upgrades::_deliveryTimeObject)
        .Field("_orderDeliveredObject", &Upgrades::_orderDeliveredObject);
    type.Field("_upgradeSound", &Upgrades::_upgradeSound)
        .Field("_weaponsScroll", &Upgrades::_weaponsScroll)
        .Field("_dialogPopup", &Upgrades::_dialogPopup);
    type.Field("_btnFreeUpdate", &Upgrades::_btnFreeUpdate).Field("_freeUpdateHint", &Upgrades::_freeUpdateHint);
    type.Method("ToggleValueChanged", &Upgrades::ToggleValueChanged)
        .Method("OnClickToFreeUpdate", &Upgrades::OnClickToFreeUpdate);
    type.Method("MarkShowMissionRecommended", &Upgrades::MarkShowMissionRecommended)
        .Method("InitBuyPanel", &Upgrades::InitBuyPanel);
}

void Upgrades::OnWake() {
    Window::OnWake();
    App::User()->Inventory().ItemUpgradeChanged.Add(this, &Upgrades::OnItemUpgraded);
    App::User()->SelectedWeaponChanged.Add(this, [this](const auto&...) { UpdateUI(); });
    _buyPanel->Updated.Add(this, &Upgrades::UpdateUI);
}

void Upgrades::OnEnable() {
    // This can stop ShowBuyPanelLater before it clears _showingBuyPanel, so the flag is cleared by
    // hand; left set, it would make ShowBuyPanel return at once. With the area already active,
    // UpdateUI leaves it in place without a slide, or hides it if there is nothing to sell.
    StopAllRoutines();
    _buyAreasParent->SetActive(true);
    _showingBuyPanel = false;
    const auto weapon = App::User()->SelectedWeapon();
    _rifleView->ShowWeapon(weapon);
    UpdateBestPart();
    if (_showMissionRecommended && _selectedPartName.empty()) _selectedPartName = _bestPartName;
    // UpdateBestPart may have turned the preview to the best part, so the selected one is set
    // again after it.
    if (weapon && !_selectedPartName.empty()) _rifleView->SetPartPreview(_selectedPartName);
    _weaponInfo->SetSelectedWeapon(weapon);
    UpdateUI();

    // Tabs of parts that the weapon lacks are hidden, and the grid is laid out only then, to close
    // the gaps. Without a weapon every tab stays.
    for (UpgradePartName* tab : _upgradePartsName) tab->Object().SetActive(!weapon || EquippedPart(tab->PartName()));
    _weaponsScroll->Object().GetComponentInChildren<engine::Grid>()->Reposition();
    StartRoutine(ResetScroll(_weaponsScroll, false));
}

void Upgrades::OnWillDismiss() {
    _selectedPartName.clear();
    UpdateUI();
    Window::OnWillDismiss();
}

void Upgrades::Dismiss() {
    // Read before closing, because OnDisable resets beEnterByPVP.
    const bool returnsToArena = beEnterByPVP;
    Window::Dismiss();
    if (returnsToArena) PanelControl::Instance()->_pvpReady->Show();
}

void Upgrades::OnDisable() {
    if (App::IsValid()) {
        if (_rifleView && _rifleView->StoreWeapon()) _rifleView->StoreWeapon()->ResetParts();
        Window::OnDisable();
    }
    if (_weaponInfo) _weaponInfo->SetShowMissionRecommended(false);
    App::BeTutorialUpdateByFail = false;
    beEnterByPVP = false;
}

void Upgrades::SetSelectedPartName(const std::string& partName) {
    if (std::exchange(_selectedPartName, partName) == partName || !App::User()->SelectedWeapon()) return;
    _rifleView->SetPartPreview(partName);
    // ShowBuyPanel ignores an area that is already active, so it is hidden here to slide in for
    // the new part.
    _buyAreasParent->SetActive(false);
    UpdateUI();
}

void Upgrades::SetShowMissionRecommended(bool show) {
    if (std::exchange(_showMissionRecommended, show) != show) UpdateUI();
}

void Upgrades::UpdateUI() {
    if (!Object().IsActiveInHierarchy()) return;
    // Comes first because ShowPart reads the tutorial flag to decide on the gift.
    EndTutorialIfPointless();
    const bool chosen = !_selectedPartName.empty() && App::User()->SelectedWeapon();
    _weaponInfo->SetSelectedUpgradePartName(chosen ? _selectedPartName : "");
    _weaponInfo->SetShowMissionRecommended(_showMissionRecommended);
    _weaponInfo->SetShowMaxUpgrades(false);

    if (const auto part = chosen ? EquippedPart(_selectedPartName) : nullptr) {
        ShowPart(*part);
    } else {
        ShowNoPart();
        if (chosen) return;
        _rifleView->ResetView();
    }
    UpdateTabs();
}

void Upgrades::ShowPart(UpgradablePart& part) {
    // Levels count from 0 but are shown from 1: at level 2 the label says 3 and the buy title 4.
    const int shownLevel = part.GetUpgradeLevel() + 1;
    _currentLevelLabel->SetText(engine::Localization::Format(_currentLevelText, shownLevel));
    _currentLevelLabel->Object().Parent()->SetActive(true);
    _buyAreaTitleLabel->SetText(engine::Localization::Format(_buyAreaTitleText, shownLevel + 1));
    _buyPanel->SetItem(&part);
    ShowDelivery(part);

    const bool offered = _buyPanel->EnabledOptions() != BuyPanel::Options::None;
    // For a gift the free button replaces the buy panel, while the area itself still slides in.
    const bool gift = offered && App::BeTutorialUpdateByFail && part.PartName() == TutorialPart;
    _maxedOutPanel->SetActive(!part.NextUpgrade());
    _btnFreeUpdate->SetActive(gift);
    GameScreen::ShowIfSet(_freeUpdateHint, gift);
    if (!offered) {
        _buyAreasParent->SetActive(false);
        // A Clip with nothing to sell has nothing to give away either.
        if (part.PartName() == TutorialPart) App::BeTutorialUpdateByFail = false;
        return;
    }
    _buyPanel->Object().SetActive(!gift);
    ShowBuyPanel();
}

void Upgrades::ShowDelivery(UpgradablePart& part) {
    GameScreen::ShowIfSet(_deliveryTimeObject, part.DeliveryTime() != engine::TimeSpan::Zero() && !HasArrived(&part));
    GameScreen::ShowIfSet(_orderDeliveredObject, HasArrived(&part));
}

void Upgrades::ShowNoPart() {
    // A stopped routine can no longer clear the flag, so the two steps belong together.
    _delayedBuyPanel.Stop();
    _showingBuyPanel = false;
    _buyAreasParent->SetActive(false);
    _maxedOutPanel->SetActive(false);
    _currentLevelLabel->Object().Parent()->SetActive(false);
}

void Upgrades::UpdateTabs() {
    const bool hasWeapon = static_cast<bool>(App::User()->SelectedWeapon());
    for (UpgradePartName* tab : _upgradePartsName) {
        const auto toggle = tab->GetComponent<engine::Toggle>();
        const bool selected = hasWeapon && tab->PartName() == _selectedPartName;
        const bool best = tab->PartName() == _bestPartName;
        // Has to read the toggle before SetValue below. A tab that was tapped is already on, so
        // the list stays put; one selected from code is still off and is scrolled to. With no part
        // selected, the best part's tab is scrolled to instead.
        if (selected ? !toggle->Value() : best && _selectedPartName.empty()) {
            _weaponsScroll->SpringTo(_weaponsScroll->WithinBounds(_weaponsScroll->OffsetCentering(tab->Object())));
        }
        toggle->SetValue(selected);
        tab->SetBeSelect(selected);
        tab->Recommended()->SetActive(best);
        tab->OrderReady()->SetActive(HasArrived(EquippedPart(tab->PartName())));
    }
}

// Also turns the preview to the best part, so a caller with a selected part must set the preview
// again afterwards, as OnEnable and OnItemUpgraded do.
void Upgrades::UpdateBestPart() {
    _bestPartName.clear();
    const auto weapon = App::User()->SelectedWeapon();
    if (!weapon) return;
    const auto level = App::User()->Regions().SelectedLevel();
    const auto part = weapon->GetBestPartUpgrade(level ? std::optional(level->WeaponRequirements()) : std::nullopt);
    // A best part with no further upgrade counts as none, and the name stays empty.
    if (!part || !part->NextUpgrade()) return;
    _bestPartName = part->PartName();
    _rifleView->SetPartPreview(_bestPartName);
}

void Upgrades::ShowBuyPanel() {
    if (_showingBuyPanel || _buyAreasParent->IsActiveSelf()) return;
    if (_currentBuyPanelDelay <= 0) return SlideBuyAreaIn();
    _showingBuyPanel = true;
    // The exchange uses the delay up: only the first showing after an upgrade waits, and later
    // ones slide in at once.
    _delayedBuyPanel = StartRoutine(ShowBuyPanelLater(std::exchange(_currentBuyPanelDelay, 0.0f)));
}

engine::Routine Upgrades::ShowBuyPanelLater(float seconds) {
    AWAIT(engine::Seconds(seconds));
    _showingBuyPanel = false;
    // The player may have moved on to a part that has nothing to sell.
    if (_buyPanel->EnabledOptions() != BuyPanel::Options::None) SlideBuyAreaIn();
}

void Upgrades::SlideBuyAreaIn() {
    _buyAreasParent->SetActive(true);
    _buyAreasParent->GetComponent<engine::Tween>()->Restart();
}

void Upgrades::InitBuyPanel() {
    _buyAreasParent->SetLocalPosition({});
}

void Upgrades::OnItemUpgraded(engine::Ref<ItemData> item, std::string partName, int /*oldLevel*/, int /*newLevel*/) {
    const auto weapon = App::User()->SelectedWeapon();
    if (item.As<WeaponData>() != weapon || !Object().IsActiveInHierarchy()) return;
    UpdateBestPart();
    // The delay and the hiding come before UpdateUI, so that it finds the area closed and brings
    // it back only after _buyPanelDelay.
    _currentBuyPanelDelay = _buyPanelDelay;
    _buyAreasParent->SetActive(false);
    UpdateUI();

    _rifleView->UpdateData();
    _rifleView->SetPartPreview(_selectedPartName);
    _rifleView->ShowUpgradeFeedback(partName);
    Framework::AudioSourceExtensions::PlayOneShot(*GetComponent<engine::AudioSource>(), _upgradeSound);

    // UpdateBestPart has already run for the new level, so this moves on to the next best part, or
    // to no part if there is none.
    const auto level = App::User()->Regions().SelectedLevel();
    if (_showMissionRecommended && level && level->HasRecommendedWeaponParams(weapon->UpgradedParams()))
        SetSelectedPartName(_bestPartName);
}

void Upgrades::ToggleValueChanged() {
    const auto toggle = engine::Toggle::Current();
    const std::string partName = toggle->GetComponent<UpgradePartName>()->PartName();
    // Tapping the selected tab would switch it off; turning it back on keeps its part selected.
    if (partName == _selectedPartName) toggle->SetValue(true);
    if (toggle->Value()) SetSelectedPartName(partName);

    // The seen flag is set only after the explanation's delay, so IsDone keeps another tap in the
    // meantime from starting it twice.
    if (_selectedPartName == "Silencer" && !App::User()->HasSeenSilencerTutorial() && _silencerTutorial.IsDone()) {
        _silencerTutorial = StartRoutine(ExplainSilencer(_dialogPopup));
    }
    StartRoutine(ResetScroll(_weaponsScroll, true));
}

void Upgrades::OnClickToFreeUpdate() {
    // Clearing the flag first makes a second click do nothing, and a redraw set off by the
    // purchase no longer offers the gift.
    if (!std::exchange(App::BeTutorialUpdateByFail, false)) return;
    _buyPanel->Item()->BuyApply(1);
    App::SaveGame();
}

}  // namespace Menu
