/*
 * Runs the window in which weapons are browsed, bought and equipped. What the list shows is held
 * in _listing and the weapon in focus in _selectedWeapon; the setters change these and call
 * UpdateUI, which brings everything on screen into line with them. Events from the profile, the
 * buy panel and the list's cells lead back to the same place. While the window is inactive,
 * changes are only stored, and OnEnable draws them. An offer also holds up the way back until it
 * is bought or declined.
 */
#include "game/menus/arsenal/Arsenal.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/ScrollBase.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/CenterOnChild.h"
#include "engine/widgets/toolkit/Grid.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/content/profile/Profile.h"
#include "game/menus/arsenal/ArsenalWeaponToggle.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/menus/arsenal/stats/WeaponInfo.h"
#include "game/offers/ADControl.h"
#include "game/offers/weapons/WeaponSale.h"
#include "game/services/analytics/Analytics.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/buy/BuyWeaponLockedTier.h"
#include "game/store/gifts/GiftVIPPopup.h"
#include "game/ui/windows/ButtonDialogPopup.h"
#include "game/ui/windows/Control.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(Arsenal);

namespace {

constexpr float SnappingStrength = 999;
constexpr WatchVideoSite TryWeaponVideoSite{-16};
// Only fills in the label's text; the try itself is granted by the weapon's SetWatchVideoToTry.
constexpr int MissionsPerTry = 1;

/// Makes the list snap while it lives, and gives it back its own spring strength also when the window closes first.
class SnapForAFrame {
public:
    // The old strength is read in the initializer list, before the body replaces it.
    explicit SnapForAFrame(engine::Ref<engine::CenterOnChild> centering)
        : _centering(centering), _strength(centering->SpringStrength()) {
        centering->SetSpringStrength(SnappingStrength);
    }
    // A copy would put the old strength back as soon as it died, while the original was still
    // meant to snap.
    SnapForAFrame(const SnapForAFrame&) = delete;
    SnapForAFrame& operator=(const SnapForAFrame&) = delete;
    ~SnapForAFrame() {
        // The list may have been destroyed before the routine that holds this object.
        if (_centering) _centering->SetSpringStrength(_strength);
    }

private:
    engine::Ref<engine::CenterOnChild> _centering;
    float _strength;
};

// An empty text hides the label's whole object, so callers clear a label by passing one.
void ShowArsenalText(engine::Label& label, const std::string& text) {
    label.SetText(text);
    label.Object().SetActive(!text.empty());
}

}  // namespace

void Arsenal::Reflect(engine::Type<Arsenal>& type) {
    type.Base<Window>()
        .Field("_weaponInfo", &Arsenal::_weaponInfo)
        .Field("_rifleView", &Arsenal::_rifleView)
        .Field("_control", &Arsenal::_control)
        .Field("_buyAreaTitleText", &Arsenal::_buyAreaTitleText);
    type.Field("_weaponsParent", &Arsenal::_weaponsParent).Field("_weaponButtonPrefab", &Arsenal::_weaponButtonPrefab);
    type.Field("_tierLock", &Arsenal::_tierLock)
        .Field("_lockTier", &Arsenal::_lockTier)
        .Field("_selectedFrame", &Arsenal::_selectedFrame);
    type.Field("_buyAreasParent", &Arsenal::_buyAreasParent)
        .Field("_buyPanel", &Arsenal::_buyPanel)
        .Field("_vipButton", &Arsenal::_vipButton);
    type.Field("_equipButton", &Arsenal::_equipButton).Field("_equippedPanel", &Arsenal::_equippedPanel);
    type.Field("_buttonDialogPopup", &Arsenal::_buttonDialogPopup)
        .Field("_buttonDialogPopupText", &Arsenal::_buttonDialogPopupText);
    type.Field("_additionalWeaponInfo", &Arsenal::_additionalWeaponInfo)
        .Field("_additionalContent", &Arsenal::_additionalContent);
    type.Field("_extraInfo", &Arsenal::_extraInfo).Field("_buyWeaponLockedTier", &Arsenal::_buyWeaponLockedTier);
    type.Field("_watchVideoToTryBtn", &Arsenal::_watchVideoToTryBtn)
        .Field("_watchVideoToTryLastTime", &Arsenal::_watchVideoToTryLastTime);
    type.Method("Equip", &Arsenal::Equip).Method("OnClickToBuyWeaponIAP", &Arsenal::OnClickToBuyWeaponIAP);
    type.Method("OnClickToBuyWeaponBySoft", &Arsenal::OnClickToBuyWeaponBySoft)
        .Method("OnClickToBuyWeaponByHard", &Arsenal::OnClickToBuyWeaponByHard);
    type.Method("OnClickToBuyWeaponVIP", &Arsenal::OnClickToBuyWeaponVIP)
        .Method("OnClickToWatchVideo", &Arsenal::OnClickToWatchVideo);
    type.Method("OnClickToBackPVP", &Arsenal::OnClickToBackPVP)
        .Method("OnClickToWeaponBook", &Arsenal::OnClickToWeaponBook);
}

void Arsenal::OnWake() {
    Window::OnWake();
    // The focus follows the equipped weapon, which is why Equip does not refresh anything itself.
    App::User()->SelectedWeaponChanged.Add(this, [this](const auto&, Weapon equipped) {
        _selectedWeapon = equipped;
        UpdateUI();
    });
    App::User()->Inventory().ItemAmountChanged.Add(this, [this](engine::Ref<ItemData> item, int, int) {
        // The cast gives null for items of other kinds, whose amounts do not matter here.
        if (item.As<WeaponData>()) UpdateUI();
    });
    _buyPanel->Updated.Add(this, &Arsenal::UpdateUI);
    _buyAreasParent->SetActive(false);
    _equipButton->SetActive(false);
    _equippedPanel->SetActive(false);
}

void Arsenal::OnEnable() {
    // A weapon already in focus is kept, be it from the last visit or from an offer set while the
    // window was closed.
    if (!_selectedWeapon) _selectedWeapon = App::User()->SelectedWeapon();
    _weaponInfo->SetShowMissionRecommended(false);
    _weaponInfo->SetShowMaxUpgrades(true);
    // Comes before the routine, which looks for its weapon among the cells built here.
    UpdateUI();
    if (App::User()->SelectedWeapon()) StartRoutine(CenterToWeapon(_selectedWeapon));
}

void Arsenal::OnDisable() {
    Window::OnDisable();
    SetPromotion(nullptr);
    // Until CenterToWeapon connects it again, scrolling during the next opening cannot change the
    // selection.
    Centering()->Centered.RemoveAll(this);
    ShowArsenalText(*_additionalContent, {});
}

void Arsenal::SetSelectedWeapon(Weapon weapon) {
    // Choosing the same weapon again does nothing, which also ends the loop if UpdateUI's own
    // changes to the cells report back here.
    if (std::exchange(_selectedWeapon, weapon) != weapon) UpdateUI();
}

void Arsenal::SetSelectedCategory(WeaponCategory category) {
    // The selection may now be in the wrong category; CorrectSelection replaces it during the
    // update.
    if (std::exchange(_listing.category, category) != category) UpdateUI();
}

// Moves the list to the weapon as well. With only the selection set, CorrectSelection would swap
// it for the first weapon of the old category.
void Arsenal::TurnTo(WeaponData& weapon) {
    _listing.special = weapon.IsSpecial();
    _listing.category = weapon.WeaponCategory();
    _selectedWeapon = &weapon;
    UpdateUI();
}

void Arsenal::SetOffer(Weapon weapon) {
    // An offer that is already running keeps its single handler on the way back.
    if (weapon == _listing.offer) return;
    _listing.offer = weapon;
    _control->CanGoBack().Remove(this);
    // Passing null drops the offer but, unlike ClearOffer, leaves the weapon's discount alone.
    if (!weapon) return UpdateUI();
    _control->CanGoBack().Add(this, &Arsenal::CheckCanGoBack);
    TurnTo(*weapon);
}

void Arsenal::ClearOffer() {
    _listing.promotion.reset();
    if (!_listing.offer) return;
    _control->CanGoBack().Remove(this);
    // None makes the next UpdateWeaponList take the category from the selected weapon.
    _listing.category = WeaponCategory::None;
    // The offer is emptied before the discount changes, so anything that reacts to the change
    // already sees no offer.
    std::exchange(_listing.offer, nullptr)->SetDiscount(0);
    Analytics::LogOfferPrint(nullptr);
}

// Does not redraw: the list changes with the next UpdateUI. A promotion without weapons still
// counts as one and leaves nothing selected, whereas null returns to the ordinary list.
void Arsenal::SetPromotion(const WeaponSalePromotion* promotion) {
    _listing.promotion.reset();
    // Analytics gets its own copy, so the caller's promotion need not outlive this call.
    Analytics::CurrentPromotion = promotion ? std::make_shared<const WeaponSalePromotion>(*promotion) : nullptr;
    if (!promotion) return;
    _listing.promotion.emplace();
    for (const auto& item : promotion->Items) {
        if (const Weapon weapon = item.Weapon()) _listing.promotion->push_back(weapon);
    }
}

void Arsenal::SetAddicionalInfo(const std::string& text) {
    ShowArsenalText(*_additionalContent, text);
}

std::vector<engine::Ref<ArsenalWeaponToggle>> Arsenal::WeaponToggles() const {
    // Hidden cells are included, so that a rebuild removes them too.
    return _weaponsParent->GetComponentsInChildren<ArsenalWeaponToggle>(engine::Inactive::Include);
}

engine::Ref<engine::CenterOnChild> Arsenal::Centering() const {
    return _weaponsParent->GetComponent<engine::CenterOnChild>();
}

engine::Ref<engine::ScrollBase> Arsenal::Scroll() const {
    return _weaponsParent->GetComponentInParent<engine::ScrollBase>(engine::Inactive::Include);
}

void Arsenal::UpdateUI() {
    // Stands before the check for an active window, so that a purchase closes the offer even while
    // the window is hidden. An owned weapon without a discount does not count as an accepted
    // offer.
    if (Offer() && Offer()->Owned() && Offer()->Discount() > 0) {
        Analytics::AcceptOffer();
        ClearOffer();
    }
    if (!Object().IsActiveInHierarchy()) return;

    // The order matters: the list may take its category from the selection, then the selection is
    // corrected against the list, and the steps after that read the final weapon.
    UpdateWeaponList();
    CorrectSelection();
    _rifleView->ShowWeapon(_selectedWeapon);
    _weaponInfo->SetSelectedWeapon(_selectedWeapon);
    ShowSelectedCell();
    // Has to come before ShowPurchase, which asks the panel for the options of this weapon.
    if (_selectedWeapon) _buyPanel->SetItem(_selectedWeapon);
    ShowPurchase();
    ShowNote();
    FillExtraInfo();
    UpdateWatchVideoToTry();
}

void Arsenal::UpdateWeaponList() {
    if (_listing.category == WeaponCategory::None) {
        _listing.category = _selectedWeapon ? _selectedWeapon->WeaponCategory() : WeaponCategory::SniperRifle;
    }
    // Stores the listing and compares it with the one built before. If they are equal the cells
    // stay, and so does the scroll position.
    if (std::exchange(_built, _listing) == _listing) return;

    // Destroyed at once, because the grid and ShowSelectedCell go through the children later in
    // this same update.
    for (ArsenalWeaponToggle* cell : WeaponToggles()) engine::DestroyNow(&cell->Object());
    for (const Weapon& weapon : _listing.Contents()) {
        const auto cell = engine::Instantiate(_weaponButtonPrefab, _weaponsParent);
        cell->Object().SetActive(true);
        cell->SetData(weapon);
        // Connected after SetData, so that filling the cell cannot change the selection.
        cell->ToggleChanged.Add(this, &Arsenal::OnWeaponToggleChanged);
    }
    if (const auto grid = _weaponsParent->GetComponent<engine::Grid>()) grid->Reposition();
    Scroll()->ResetPosition();
    Scroll()->RestrictToBounds(true);
}

Arsenal::Weapon Arsenal::FirstWeaponOfCategory(WeaponCategory category, bool special) {
    // A temporary listing without offer or promotion, so the current ones do not affect the
    // answer. An empty category gives null.
    const WeaponListing::Weapons weapons = WeaponListing{category, special}.Contents();
    return weapons.empty() ? nullptr : weapons.front();
}

void Arsenal::CorrectSelection() {
    if (_listing.promotion) {
        // A weapon outside the promotion gives way to the first one in it.
        if (std::ranges::count(*_listing.promotion, _selectedWeapon) == 0)
            _selectedWeapon = _listing.promotion->empty() ? nullptr : _listing.promotion->front();
        return;
    }
    if (!_selectedWeapon) return;
    const bool special = _selectedWeapon->IsSpecial();
    // Special weapons share one list, so their category is not compared. An ordinary weapon of
    // another category gives way to the first sniper rifle when the list shows those.
    if (special != _listing.special || (!special && _selectedWeapon->WeaponCategory() != _listing.category)) {
        _selectedWeapon = FirstWeaponOfCategory(_listing.category, _listing.special);
    }
}

void Arsenal::ShowSelectedCell() {
    _selectedFrame->SetActive(static_cast<bool>(_selectedWeapon));
    for (ArsenalWeaponToggle* cell : WeaponToggles()) {
        // Set on every cell, which also switches off the one selected before.
        cell->SetValue(cell->Data() == _selectedWeapon);
        if (cell->Value()) Centering()->CenterOn(&cell->Object());
    }
    // With nothing in focus the list goes to the first weapon, or to its start if that weapon has
    // no cell.
    if (!_selectedWeapon) StartRoutine(CenterToWeapon(App::User()->FirstWeapon()));
}

bool Arsenal::NeedsVip() const {
    // Needs a selected weapon; the callers test for one first.
    return _selectedWeapon->IsWeaponVIP() && !App::HasVIP();
}

void Arsenal::ShowPurchase() {
    const Weapon weapon = _selectedWeapon;
    const bool offered = weapon && _buyPanel->EnabledOptions() != BuyPanel::Options::None;
    // A weapon being tried after a video counts as usable although it can still be bought, so it
    // gets the equip button instead of the buying areas.
    const bool forSale = offered && !weapon->HasWatchVideo();
    const bool usable = weapon && (offered ? weapon->HasWatchVideo() : weapon->Owned());
    // The tier lock can show together with the buying areas, since the click handlers deal with
    // locked weapons. The VIP button replaces those areas.
    _tierLock->SetActive(forSale && weapon->LockedByTier());
    _vipButton->SetActive(forSale && NeedsVip());
    _equippedPanel->SetActive(usable && weapon == App::User()->SelectedWeapon());
    _equipButton->SetActive(usable && weapon != App::User()->SelectedWeapon());
    _buyAreasParent->SetActive(forSale && !NeedsVip());
}

void Arsenal::ShowNote() {
    const bool wanted = _selectedWeapon && !_selectedWeapon->Owned();
    std::string note;
    // Switched off first, because only the last of the cases below turns it on. The first case
    // that fits wins, so a weapon's own note hides the VIP and tier ones.
    _lockTier->SetActive(false);
    if (wanted && !_selectedWeapon->AdditionalStoreInfo().empty()) {
        note = engine::Localization::Get(_selectedWeapon->AdditionalStoreInfo());
    } else if (wanted && NeedsVip()) {
        note = engine::Localization::Get("VIPCondition");
    } else if (wanted && _selectedWeapon->LockedByTier()) {
        note = engine::Localization::Format("WeaponLockedWarning",
                                            App::User()->Regions().RegionForTier(_selectedWeapon->MinTier())->Title());
        _lockTier->SetActive(true);
    }
    ShowArsenalText(*_additionalWeaponInfo, note);
}

void Arsenal::FillExtraInfo() {
    const bool offeredRifle =
        Offer() && _selectedWeapon && _selectedWeapon->WeaponCategory() == WeaponCategory::SniperRifle;
    const engine::Ref<LevelData> level = offeredRifle ? _selectedWeapon->LastUsableSpecOps() : nullptr;
    if (!ShouldShowUsability(level)) return ShowArsenalText(*_extraInfo, {});
    // Regions and levels count from 0 but are shown from 1: region 2, level 4 reads as 3 and 5.
    const std::string reach =
        engine::Localization::Format("OneTimeOfferWeaponUsability", level->Region()->Number() + 1, level->Number() + 1);
    ShowArsenalText(
        *_extraInfo,
        reach + "\n" + engine::Localization::Format("OneTimeOfferCurrentCity", App::User()->CurrentProgressTier()));
}

bool Arsenal::ShouldShowUsability(const LevelData* level) const {
    // A null level ends the test before it is read. With a top region of 3, a level in region 4
    // passes and one in region 3 does not.
    return level && Offer() && _selectedWeapon && _selectedWeapon->WeaponCategory() == WeaponCategory::SniperRifle &&
           level->Region()->Number() > App::User()->Regions().Top()->Number();
}

void Arsenal::UpdateWatchVideoToTry() {
    const bool canTry = UserAppraiseScoreManager::IsDomesticAndroid() && _selectedWeapon && !_selectedWeapon->Owned() &&
                        App::User()->SelectedWeapon();
    // While a try is running, its text takes the place of the button.
    const bool trying = canTry && _selectedWeapon->HasWatchVideo();
    _watchVideoToTryBtn->SetActive(canTry && !trying);
    ShowArsenalText(*_watchVideoToTryLastTime,
                    trying ? engine::Localization::Format("WeaponWatchVideoTryLastTime", MissionsPerTry) : "");
}

void Arsenal::OnWeaponToggleChanged(engine::Ref<ArsenalWeaponToggle> cell) {
    // A click on the selected cell would switch it off, so it is switched on again. Other cells
    // going off are ignored below.
    if (cell->Data() == _selectedWeapon) cell->SetValue(true);
    if (cell->Value()) SetSelectedWeapon(cell->Data());
}

void Arsenal::OnWeaponCenter(engine::Ref<engine::SceneObject> cell) {
    // Scrolling selects too: the weapon that comes to rest in the centre takes the focus.
    SetSelectedWeapon(cell->GetComponent<ArsenalWeaponToggle>()->Data());
}

engine::Routine Arsenal::CenterToWeapon(Weapon weapon) {
    // By the next frame the update that started this routine has finished with the cells.
    AWAIT(engine::NextFrame());
    const auto cells = WeaponToggles();
    const auto cell = std::ranges::find(cells, weapon, &ArsenalWeaponToggle::Data);
    if (cell == cells.end()) {
        Scroll()->ResetPosition();
        Scroll()->RestrictToBounds(false);
    } else {
        // Lives to the end of this block, so the strong spring also covers the frame waited for
        // below.
        const SnapForAFrame snap(Centering());
        Centering()->CenterOn(&(*cell)->Object());
        AWAIT(engine::NextFrame());
    }
    // Removed first because several of these routines may have run, and one handler is enough.
    // Connecting it last keeps the list's opening movement from being taken for a choice.
    Centering()->Centered.RemoveAll(this);
    Centering()->Centered.Add(this, &Arsenal::OnWeaponCenter);
}

bool Arsenal::CheckCanGoBack() {
    if (!Offer() || !Object().IsActiveInHierarchy()) return true;
    // The answer comes frames later, so this attempt is refused and ConfirmBack goes back itself
    // if the player gives up the offer.
    StartRoutine(ConfirmBack());
    return false;
}

engine::Routine Arsenal::ConfirmBack() {
    Analytics::DeclineOfferAttempt();
    _buttonDialogPopup->SetInfo(_buttonDialogPopupText, true);
    _buttonDialogPopup->Show();
    while (_buttonDialogPopup->Object().IsActiveSelf()) AWAIT(engine::NextFrame());
    // Cancel is the answer that declines the offer; anything else leaves the window and the offer
    // as they are.
    if (_buttonDialogPopup->Result() != ButtonDialogPopup::ResultType::Cancel) co_return;
    Analytics::DeclineOffer();
    // Must precede GoBack, or CheckCanGoBack would find the offer and ask again.
    ClearOffer();
    _control->GoBack();
}

void Arsenal::Equip() {
    if (App::User()->CanSelectWeapon(_selectedWeapon)) App::User()->SetSelectedWeapon(_selectedWeapon);
}

void Arsenal::OnClickToBuyWeaponIAP() {
    _buyPanel->BuyAny({});
}

void Arsenal::OnClickToBuyWeaponBySoft() {
    if (!_selectedWeapon || !_selectedWeapon->LockedByTier()) return _buyPanel->BuySoftCurrency({});
    // The callback is empty, so for a locked weapon nothing is bought from here.
    _buyWeaponLockedTier->Show(_selectedWeapon, 0, BuyPanel::Options::Soft, {});
}

void Arsenal::OnClickToBuyWeaponByHard() {
    if (!_selectedWeapon || !_selectedWeapon->LockedByTier()) return _buyPanel->BuyHardCurrency({});
    const auto buyIfConfirmed = [this](bool confirmed) {
        // A locked weapon can still be bought with hard currency, but only once the dialog reports
        // a confirmation.
        if (confirmed) _buyPanel->BuyHardCurrency({});
    };
    _buyWeaponLockedTier->Show(_selectedWeapon, 0, BuyPanel::Options::Hard, {this, buyIfConfirmed});
}

void Arsenal::OnClickToBuyWeaponVIP() {
    PanelControl::Instance()->_giftVIP->Show({}, true);
}

void Arsenal::OnClickToWatchVideo() {
    // The weapon is captured by value, since the selection may change while the video plays. A
    // video not watched to the end grants nothing.
    const auto startTry = [this, weapon = _selectedWeapon](bool watched) {
        if (!watched) return;
        weapon->SetWatchVideoToTry();
        UpdateUI();
    };
    ADControl::instance()->SetWatchVideo(TryWeaponVideoSite, {this, startTry}, true);
}

void Arsenal::OnClickToBackPVP() {
    // The flag is cleared as it is read, so the PVP screen returns only once. A hidden window
    // leaves the flag untouched.
    if (Object().IsActiveSelf() && std::exchange(beEnterByPVP, false)) PanelControl::Instance()->_pvpReady->Show();
}

void Arsenal::Dismiss() {
    // Checks that the window is still active, so it has to run before the window is dismissed.
    OnClickToBackPVP();
    Window::Dismiss();
}

void Arsenal::OnClickToWeaponBook() {
    _control->ShowScreen(PanelControl::Instance()->_weaponBookScreen);
}

}  // namespace Menu
