/*
 * Keeps the main menu screen in step with the profile, the store and the offers. `OnWake`
 * subscribes to profile and store events and `OnDestroy` unsubscribes, so changes also reach a hub
 * that is switched off; `OnEnable` sets the screen up again. Redrawing is split in three:
 * `UpdateWeapon` for the stand, `UpdateUI` for the order and sale markers, `UpdateGift` for the
 * gift buttons. Each reads the current state afresh and stores nothing in the hub, so it can be
 * repeated freely.
 */
#include "game/menus/hub/Hub.h"

#include <fmt/format.h>

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Grid.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/UpgradablePart.h"
#include "game/hud/OptionalWidgets.h"
#include "game/menus/arsenal/Upgrades.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/menus/arsenal/stats/WeaponInfo.h"
#include "game/menus/hub/DailyGifts.h"
#include "game/offers/ADControl.h"
#include "game/offers/Offers.h"
#include "game/offers/popups/WatchVideoWeaponPopup.h"
#include "game/offers/weapons/WeaponSale.h"
#include "game/store/Store.h"
#include "game/store/gifts/DailyPackPopup.h"
#include "game/store/gifts/GiftMonthlyPackPopup.h"
#include "game/store/gifts/GiftSniperCertificatePackPopup.h"
#include "game/store/packs/PacksStore.h"
#include "game/ui/windows/ButtonDialogPopup.h"
#include "game/ui/windows/Control.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

REGISTER_TYPE(Hub);

namespace {

/// The silencer reminder waits until the first region's story or special operations reach this far.
constexpr int SilencerStoryLevel = 15;
constexpr int SilencerSpecialLevel = 3;

}  // namespace

void Hub::Reflect(engine::Type<Hub>& type) {
    using Self = Hub;
    type.Base<Window>().Field("_rifleView", &Self::_rifleView).Field("_weaponInfo", &Self::_weaponInfo);
    type.Field("_upgrades", &Self::_upgrades).Field("_ordersReady", &Self::_ordersReady);
    type.Field("_arsenalDiscount", &Self::_arsenalDiscount).Field("_arsenalBlowout", &Self::_arsenalBlowout);
    type.Field("_arsenalDiscountLabels", &Self::_arsenalDiscountLabels).Field("_discountText", &Self::_discountText);
    type.Field("_btnGiftDailyCoin", &Self::_btnGiftDailyCoin)
        .Field("_giftDialyCoinLimitTime", &Self::_giftDialyCoinLimitTime);
    type.Field("_btnGiftDailyDiamond", &Self::_btnGiftDailyDiamond)
        .Field("_giftDialyDiamondLimitTime", &Self::_giftDialyDiamondLimitTime);
    type.Field("_btnWeaponWatchVideo", &Self::_btnWeaponWatchVideo)
        .Field("_defaultMonthlyBtn", &Self::_defaultMonthlyBtn)
        .Field("_giftBtnsGrid", &Self::_giftBtnsGrid)
        .Field("_sniperCertificateBtn", &Self::_sniperCertificateBtn);
    type.Field("_buttonDialogPopup", &Self::_buttonDialogPopup)
        .Field("_control", &Self::_control)
        .Field("_upgradeScreen", &Self::_upgradeScreen);
    type.Method("OnClickToStore", &Self::OnClickToStore)
        .Method("OnClickToWatchVideoWeapon", &Self::OnClickToWatchVideoWeapon);
    type.Method("OnClickToDailyDiamondsGift", &Self::OnClickToDailyDiamondsGift)
        .Method("OnClickToDailyCoinsGift", &Self::OnClickToDailyCoinsGift);
    type.Method("OnClickToMonthlyGift", &Self::OnClickToMonthlyGift)
        .Method("OnClickToSniperCertificatePack", &Self::OnClickToSniperCertificatePack);
}

void Hub::OnWake() {
    Window::OnWake();
    // The three functions are matched to `Redraws` by position: weapon, gifts, deliveries. They
    // share one type, so a swapped pair would still compile.
    DailyGifts::Follow(*this, {[this] { UpdateWeapon(); }, [this] { UpdateGift(); }, [this] { UpdateUI(); }});
    if (TestController::Switches().beUnlockAllLevel) App::SaveGame();
}

void Hub::OnDestroy() {
    if (App::Instance()) DailyGifts::Unfollow(*this);
}

void Hub::OnEnable() {
    const auto weapon = App::User()->SelectedWeapon();
    _rifleView->ShowWeapon(weapon, false);
    _rifleView->ResetView();
    if (const auto model = _rifleView->StoreWeapon()) model->ResetParts();

    _weaponInfo->SetSelectedWeapon(weapon);
    _weaponInfo->SetSelectedUpgradePartName({});
    _weaponInfo->SetShowMissionRecommended(false);
    _weaponInfo->SetShowMaxUpgrades(false);
    if (_upgrades) _upgrades->SetShowMissionRecommended(false);

    NoteSilencerReminder();
    GameScreen::ShowIfSet(&*_sniperCertificateBtn, UserAppraiseScoreManager::Edition() == APP_Version::IOS);
    UpdateUI();
    UpdateGift();
}

// Marks the reminder as seen without showing anything, for a player who has come far enough and
// already has a silenced sniper rifle equipped. A missing weapon or one of another category leaves
// the flag as it is, so the check is repeated on the next enable.
void Hub::NoteSilencerReminder() {
    const auto profile = App::User();
    const auto weapon = profile->SelectedWeapon();
    if (profile->HasSeenSilencerReminder() || !weapon || weapon->WeaponCategory() != WeaponCategory::SniperRifle) {
        return;
    }
    auto& first = *profile->Regions()[0];
    const auto story = first.NormalLevels().Top(), special = first.SpecialLevels().Top();
    // Both comparisons are strict: story mission 15 is not enough and 16 is, special operation 3
    // is not enough and 4 is. A list without a top level counts as not reached.
    const bool farEnough =
        (story && story->Number() > SilencerStoryLevel) || (special && special->Number() > SilencerSpecialLevel);
    // The guide switch stands in for the silencer but not for the progress.
    if (farEnough && (weapon->UpgradedParams().Silenced() || TestController::Switches().beCancleGuide)) {
        profile->SetHasSeenSilencerReminder(true);
    }
}

void Hub::OnApplicationPause(bool paused) {
    // Acts on the return from a pause, when the markers may be out of date.
    if (!paused) UpdateUI();
}

void Hub::UpdateWeapon() {
    // A hidden hub skips the redraw and loses nothing, because `OnEnable` shows the selected
    // weapon anyway.
    if (Object().IsActiveInHierarchy()) _rifleView->ShowWeapon(App::User()->SelectedWeapon(), true);
}

// Counts just the parts of the equipped weapon: a ready part for another rifle, or a ready order
// for something that is not a part, does not light the marker.
bool Hub::AnyUpgradeReady() const {
    const auto weapon = App::User()->SelectedWeapon();
    if (!weapon) return false;
    for (const auto& order : App::GetStore()->PendingOrders()) {
        const auto part = order->Item().As<UpgradablePart>();
        if (part && part->weaponData() == weapon && order->IsReady()) return true;
    }
    return false;
}

void Hub::UpdateUI() {
    GameScreen::ShowIfSet(&*_ordersReady, AnyUpgradeReady());
    const WeaponSale& sale = App::GetOffers()->GetWeaponSale();
    const float discount = sale.GetBestDiscount();
    // The two sale markers exclude each other: a blowout hides the plain discount marker whatever
    // the discount is. The labels are rewritten even when both are hidden.
    GameScreen::ShowIfSet(&*_arsenalDiscount, discount > 0 && !sale.IsOnBlowout());
    GameScreen::ShowIfSet(&*_arsenalBlowout, sale.IsOnBlowout());
    for (const auto& label : _arsenalDiscountLabels)
        label->SetText(engine::Localization::Format(_discountText, discount));
}

void Hub::UpdateGift() {
    GameScreen::ShowIfSet(&*_btnGiftDailyCoin, !App::HasDailyCoinPackage());
    GameScreen::ShowIfSet(&*_btnGiftDailyDiamond, !App::HasDailyDiamondPackage());
    const APP_Version edition = UserAppraiseScoreManager::Edition();
    // Outside these three editions the button is hidden, and the weapons are not looked up at all.
    const bool videoEdition =
        edition == APP_Version::国内Android || edition == APP_Version::IOS || edition == APP_Version::国内android_投放;
    GameScreen::ShowIfSet(&*_btnWeaponWatchVideo, videoEdition && DailyGifts::VideoWeaponMissing());
    GameScreen::ShowIfSet(&*_defaultMonthlyBtn, true);
    // Comes last, so that the grid is laid out after the buttons above have been shown or hidden.
    if (_giftBtnsGrid) _giftBtnsGrid->Reposition();
}

void Hub::OnFrame() {
    DailyGifts::ShowCountdown(&*_giftDialyDiamondLimitTime);
    DailyGifts::ShowCountdown(&*_giftDialyCoinLimitTime);
}

void Hub::OnClickToStore() {
    DailyGifts::OpenStore();
}

void Hub::OnClickToWatchVideoWeapon() {
    DailyGifts::OpenVideoWeapon();
}

void Hub::OnClickToDailyDiamondsGift() {
    DailyGifts::OpenDailyDiamonds(engine::Callback<bool>(this, [this](bool bought) {
        // Closing the window without a purchase changes nothing; after a purchase the button is
        // judged again by `HasDailyDiamondPackage`.
        if (bought) UpdateGift();
    }));
}

void Hub::OnClickToDailyCoinsGift() {
    DailyGifts::OpenDailyCoins(engine::Callback<bool>(this, [this](bool bought) {
        if (bought) UpdateGift();
    }));
}

void Hub::OnClickToMonthlyGift() {
    PanelControl::Instance()->_giftMothlyPack->Show(engine::Callback<bool>(this,
                                                                           [this](bool bought) {
                                                                               if (bought) UpdateGift();
                                                                           }),
                                                    true);
}

void Hub::OnClickToSniperCertificatePack() {
    // The window is shown as it stands: its opened-by-player flag keeps its previous value.
    PanelControl::Instance()->_sniperCertificatePack->Show();
}

// Runs across frames: one second's delay, the dialog, then a wait until its object is switched
// off. The result is read only after that, and anything but a confirmation ends the routine before
// the upgrade screen opens.
engine::Routine Hub::ShowSilencerReminder() {
    AWAIT(engine::Seconds(1));
    _buttonDialogPopup->SetInfo("DialogSilencerReminder", true);
    _buttonDialogPopup->Show();
    // Set as soon as the dialog is up, so that dismissing it also counts as seen.
    App::User()->SetHasSeenSilencerReminder(true);
    while (_buttonDialogPopup->Object().IsActiveSelf()) AWAIT(engine::NextFrame());
    if (_buttonDialogPopup->Result() != ButtonDialogPopup::ResultType::Confirm) co_return;
    _control->ShowScreen(_upgradeScreen);
    _upgrades->SetSelectedPartName("Silencer");
}

}  // namespace Menu
