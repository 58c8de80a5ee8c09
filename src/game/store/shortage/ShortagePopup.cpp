/*
 * Follows one shortage from its opening to its outcome. Open records the currency, the amount and
 * the callback and flags a refresh, which OnFrame turns into a call of UpdateUI. From OnWake on,
 * the popup listens for balance changes and for purchases; either can lead to Finish, which calls
 * back and deactivates the object. Closing by the button or being disabled drops the callback
 * instead.
 */
#include "game/store/shortage/ShortagePopup.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/offers/ADControl.h"
#include "game/store/Store.h"
#include "game/store/StoreSteps.h"
#include "game/store/packs/StoreItemPackData.h"

namespace Menu {

void ShortagePopup::Reflect(engine::Type<ShortagePopup>& type) {
    type.Base<PopupWindow>();
    type.Method("UpdateUI", &ShortagePopup::UpdateUI)
        .Method("OnGotCurrency", &ShortagePopup::OnGotCurrency)
        .Method("OnClickToClose", &ShortagePopup::OnClickToClose)
        .Method("OnClickToWatchVideoByDiamond", &ShortagePopup::OnClickToWatchVideoByDiamond)
        .Method("OnClickToWatchVideoByCoins", &ShortagePopup::OnClickToWatchVideoByCoins);
}

int ShortagePopup::NeedsMore() const {
    // Needing 500 while holding 320 gives 180; holding 600 gives -100, which OnBalanceChanged
    // takes as covered.
    return _currency == StoreCurrency::Iap ? 0 : _amountNeeded - StoreSteps::Balance(_currency);
}

void ShortagePopup::OnWake() {
    PopupWindow::OnWake();
    App::User()->SoftCurrencyChanged.Add(this, [this](int, int) { OnBalanceChanged(StoreCurrency::Soft); });
    App::User()->HardCurrencyChanged.Add(this, [this](int, int) { OnBalanceChanged(StoreCurrency::Hard); });
    App::GetStore()->ItemBought.Add(this, [this](Store::Item item, int, StoreCurrency) {
        if (IsOnOffer(item)) Finish();
    });
}

void ShortagePopup::Open(StoreCurrency currency, int amountNeeded, engine::Callback<> gotCurrency) {
    Show();
    _currency = currency;
    _amountNeeded = amountNeeded;
    _gotCurrency = std::move(gotCurrency);
    // Chosen on the next frame, once the window is up.
    _needsUpdate = true;
}

void ShortagePopup::OnFrame() {
    PopupWindow::OnFrame();
    // The flag is cleared before the call, so a refresh requested during UpdateUI is kept for the
    // next frame.
    if (std::exchange(_needsUpdate, false)) UpdateUI();
}

void ShortagePopup::OnDisable() {
    PopupWindow::OnDisable();
    _gotCurrency = nullptr;
}

bool ShortagePopup::IsOnOffer(const IBuyable* item) const {
    // Compares identity, not ids: another object describing the same pack does not count.
    return item == _offeredPack.Get();
}

void ShortagePopup::OnBalanceChanged(StoreCurrency currency) {
    if (currency == _currency && NeedsMore() <= 0) Finish();
}

void ShortagePopup::Finish() {
    // One purchase can raise both the balance signal and the store signal; the second finds the
    // object inactive and stops here.
    if (!Object().IsActiveInHierarchy()) return;
    // Must come before the deactivation, because OnDisable drops the callback.
    OnGotCurrency();
    Object().SetActive(false);
}

void ShortagePopup::OnClickToClose() {
    // The popup lingers while it fades, and must not resume the purchase meanwhile.
    _gotCurrency = nullptr;
    Dismiss();
    DoClose();
}

void ShortagePopup::DoClose() {
    StoreSteps::ReportDeclined(_offeredPack, false);
}

void ShortagePopup::OnClickToWatchVideoByDiamond() {
    StoreSteps::WatchVideoForReward(WatchVideoType::免费钻石, WatchVideoSite::缺少钻石弹窗);
}

void ShortagePopup::OnClickToWatchVideoByCoins() {
    StoreSteps::WatchVideoForReward(WatchVideoType::免费金币, WatchVideoSite::缺少金币弹窗);
}

}  // namespace Menu
