/*
 * Presents the equipped weapon on the stand and in the shared info block, together with the order
 * marker and the daily gifts. OnEnable brings all of it up to date, and the callbacks registered
 * with DailyGifts refresh single parts while the panel lives. Purchases made from here refresh the
 * gift buttons through their own callbacks.
 */
#include "game/menus/canvas/PanelHub.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/hud/OptionalWidgets.h"
#include "game/menus/arsenal/stand/RifleView.h"
#include "game/menus/arsenal/stand/WeaponStore.h"
#include "game/menus/arsenal/stats/canvas/UWeaponInfo.h"
#include "game/menus/canvas/PanelMissionsMap.h"
#include "game/menus/hub/DailyGifts.h"
#include "game/store/Store.h"

namespace Menu {

REGISTER_TYPE(PanelHub);

void PanelHub::Reflect(engine::Type<PanelHub>& type) {
    using Self = PanelHub;
    type.Base<BasePanel>().Field("_weaponInfo", &Self::_weaponInfo).Field("_ordersReady", &Self::_ordersReady);
    type.Field("_btnWeaponWatchVideo", &Self::_btnWeaponWatchVideo)
        .Field("_btnGiftDailyDiamond", &Self::_btnGiftDailyDiamond)
        .Field("_giftDialyDiamondLimitTime", &Self::_giftDialyDiamondLimitTime)
        .Field("_btnGiftDailyCoin", &Self::_btnGiftDailyCoin)
        .Field("_giftDialyCoinLimitTime", &Self::_giftDialyCoinLimitTime);
    type.Method("OnClickToStart", &Self::OnClickToStart).Method("OnClickToStore", &Self::OnClickToStore);
    type.Method("OnClickToWatchVideoWeapon", &Self::OnClickToWatchVideoWeapon)
        .Method("OnClickToDailyDiamondsGift", &Self::OnClickToDailyDiamondsGift)
        .Method("OnClickToDailyCoinsGift", &Self::OnClickToDailyCoinsGift);
}

void PanelHub::OnWake() {
    BasePanel::OnWake();
    // The three callbacks are told apart by position: weapon, gifts, then the order marker. They
    // capture this, so OnDestroy has to undo the registration.
    DailyGifts::Follow(*this, {[this] { UpdateWeapon(); }, [this] { UpdateGift(); }, [this] { UpdateUI(); }});
}

void PanelHub::OnDestroy() {
    // On shutdown the App may be gone before the panel, and then there is nothing left to
    // unfollow.
    if (App::Instance()) DailyGifts::Unfollow(*this);
    BasePanel::OnDestroy();
}

void PanelHub::OnApplicationPause(bool paused) {
    // An order may have become ready while the game was paused, so the marker is worked out again
    // on return.
    if (!paused) UpdateUI();
}

void PanelHub::UpdateWeapon() {
    // A hidden panel leaves the stand alone, as another screen may be using it; OnEnable catches
    // up with the equipped weapon.
    if (const auto stand = RifleView::Instance(); stand && Object().IsActiveInHierarchy())
        stand->ShowWeapon(App::User()->SelectedWeapon(), true);
}

void PanelHub::OnEnable() {
    const auto weapon = App::User()->SelectedWeapon();
    if (const auto stand = RifleView::Instance()) {
        stand->ShowWeapon(weapon, false);
        stand->ResetView();
        // Puts the model's parts back, in case another screen left them changed.
        if (const auto model = stand->StoreWeapon()) model->ResetParts();
    }
    // A block that is already assigned is kept; the shared one is fetched only when the field is
    // empty.
    if (!_weaponInfo) _weaponInfo = UWeaponInfo::instance();
    if (_weaponInfo) {
        _weaponInfo->SetSelectedWeapon(weapon);
        // The block is shared, so a part preview, mission targets or maximum values switched on by
        // another panel would still show here. They are cleared before the block plays in.
        _weaponInfo->SetSelectedUpgradePartName({});
        _weaponInfo->SetShowMissionRecommended(false);
        _weaponInfo->SetShowMaxUpgrades(false);
        _weaponInfo->SetEnter(true);
    }
    UpdateUI();
    UpdateGift();
}

void PanelHub::Dismiss() {
    BasePanel::Dismiss();
    // The block lives outside this panel, so closing the panel does not take it off the screen.
    if (_weaponInfo) _weaponInfo->SetEnter(false);
}

void PanelHub::UpdateUI() {
    // One ready order is enough for the marker, and an empty list hides it.
    bool ready = false;
    for (const auto& order : App::GetStore()->PendingOrders()) ready = ready || order->IsReady();
    GameScreen::ShowIfSet(&*_ordersReady, ready);
}

void PanelHub::UpdateGift() {
    // Each package button is offered only while the player does not have that package.
    GameScreen::ShowIfSet(&*_btnGiftDailyCoin, !App::HasDailyCoinPackage());
    GameScreen::ShowIfSet(&*_btnGiftDailyDiamond, !App::HasDailyDiamondPackage());
    GameScreen::ShowIfSet(&*_btnWeaponWatchVideo, DailyGifts::VideoWeaponMissing());
}

// Both labels are given their countdown each frame, so the time left keeps running without an
// event.
void PanelHub::OnFrame() {
    DailyGifts::ShowCountdown(&*_giftDialyDiamondLimitTime);
    DailyGifts::ShowCountdown(&*_giftDialyCoinLimitTime);
}

void PanelHub::OnClickToStart() {
    Open(PanelMissionsMap::PanelName);
}
void PanelHub::OnClickToStore() {
    DailyGifts::OpenStore();
}
void PanelHub::OnClickToWatchVideoWeapon() {
    DailyGifts::OpenVideoWeapon();
}

void PanelHub::OnClickToDailyDiamondsGift() {
    DailyGifts::OpenDailyDiamonds(engine::Callback<bool>(this, [this](bool bought) {
        // A purchase that did not go through changes nothing, so the buttons are left as they are.
        if (bought) UpdateGift();
    }));
}

void PanelHub::OnClickToDailyCoinsGift() {
    DailyGifts::OpenDailyCoins(engine::Callback<bool>(this, [this](bool bought) {
        if (bought) UpdateGift();
    }));
}

engine::Routine PanelHub::ShowSilencerReminder() {
    AWAIT(engine::Seconds(1));
    AWAIT(engine::NextFrame());
}

}  // namespace Menu
