// BuyPanel: from the press of a button to the caller's callback.

#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/services/notifications/TurnOnNotificationsOfferInteractor.h"
#include "game/store/buy/BuyConfirmation.h"
#include "game/store/buy/BuyPanel.h"
#include "game/store/buy/CurrencyUpsell.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/store/shortage/BuyMoney.h"
#include "game/store/shortage/BuyNotEnoughCurrency.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "game/ui/windows/PanelControl.h"

namespace Menu {

// Hard and Instant both end up as Hard, so a skipped wait is paid for in diamonds.
Store::Currency BuyPanel::Purchase::Currency() const {
    if (way == Options::Iap) return Store::Currency::Iap;
    return way == Options::Soft ? Store::Currency::Soft : Store::Currency::Hard;
}

// With Hard and Iap on offer the flags are 4 + 1 = 5, so Soft (2) and Instant (8) miss and Hard is
// bought. With nothing on offer it returns without calling back.
void BuyPanel::BuyAny(ResultCallback callback) {
    for (const Options way : {Options::Soft, Options::Instant, Options::Hard, Options::Iap}) {
        if (Holds(_enabledOptions, way)) return BuyWith(way, callback);
    }
}

void BuyPanel::Deliver(engine::Callback<bool> callback) {
    // Without an item the answer is false and the store is not asked.
    callback(_buyable && App::GetStore()->DeliverOrder(_buyable));
}

// The Buy methods all end here: snapshot, shortage check, confirmation, store. The shortage comes
// before the confirmation, since a player who is sent to an offer has nothing to confirm yet.
void BuyPanel::BuyWith(Options way, ResultCallback callback) {
    if (!_buyable) return;
    const Purchase purchase{_buyable, _quantity, way, callback, AppDateTime::UtcNow()};
    if (way == Options::Instant) {
        const Store::OrderPtr order = App::GetStore()->GetPendingOrderForItem(_buyable);
        // The cost is optional, and OfferMissingCurrency dereferences it for the same time, so an
        // order that cannot be skipped must stop here.
        if (!order || !order->GetInstantDeliveryCost(purchase.now)) return;
    }
    if (OfferMissingCurrency(purchase)) return;
    if (!NeedsConfirmation(purchase)) return Complete(purchase);
    _buyConfirmation->Show(_buyable, _quantity, way, {this, [this, purchase](bool confirmed) {
                                                          if (confirmed) Complete(AsConfirmed(purchase));
                                                      }});
}

BuyPanel::Purchase BuyPanel::AsConfirmed(Purchase purchase) const {
    // The confirmation goes on pricing a skip while it is open: the player agreed to the price that it showed.
    const auto pricedAt = _buyConfirmation->ConfirmedSkipPricedAt();
    // Only a skip depends on the time. If it was pressed at 12:00 and the price on view at the yes
    // was reckoned at 12:03, it is charged as of 12:03.
    if (purchase.way == Options::Instant && pricedAt) purchase.now = *pricedAt;
    return purchase;
}

bool BuyPanel::OfferMissingCurrency(const Purchase& purchase) {
    const Store& store = *App::GetStore();
    const Store::Currency currency = purchase.Currency();
    const Store::OrderPtr order =
        purchase.way == Options::Instant ? store.GetPendingOrderForItem(purchase.item) : nullptr;
    const Store::BuyResult verdict = order ? store.CanBuyInstantDelivery(order, purchase.now)
                                           : store.CanBuy(purchase.item, currency, purchase.quantity);
    // Other refusals are not handled here: the run goes on towards the store, whose result then
    // reaches the caller.
    if (verdict != Store::BuyResult::FailedNotEnoughCurrency) return false;

    const int price = order ? *order->GetInstantDeliveryCost(purchase.now) : *purchase.item->CostIn(currency);
    // The retry goes through BuyWith again, so the balance is checked anew and a shortage that
    // remains is met with another offer.
    const engine::Callback<> retry(this, [this, purchase] { BuyWith(purchase.way, purchase.callback); });
    // Both members only switch the upsell on. It is not given this panel's _buyMoney and picks its
    // own windows.
    if (_buyMoney || _beBuyMoney) {
        CurrencyUpsell(currency, price, retry).Open();
        return true;
    }
    const auto popup = currency == Store::Currency::Soft ? _buyNotEnoughSoftCurrency : _buyNotEnoughHardCurrency;
    if (popup) popup->Show(currency, price, retry);
    return popup != nullptr;
}

bool BuyPanel::NeedsConfirmation(const Purchase& purchase) const {
    // An empty cost compares as less than 1, so an item that is free or has no price in this
    // currency passes without a question.
    const bool costsSomething = purchase.way == Options::Iap || purchase.item->CostIn(purchase.Currency()) >= 1;
    // By default the confirmed ways are 2 + 4 + 8 = 14, which leaves out Iap (1), so a real-money
    // purchase goes straight to the store.
    return _buyConfirmation && GetConfig().ShouldConfirm(purchase.way) && costsSomething;
}

void BuyPanel::Complete(const Purchase& purchase) {
    if (purchase.way == Options::Instant)
        return CheckBuyThanks(purchase, App::GetStore()->BuyInstantDelivery(purchase.item, purchase.now));
    const ResultCallback answer(this, [this, purchase](Store::BuyResult result) { CheckBuyThanks(purchase, result); });
    App::GetStore()->Buy(purchase.item, answer, purchase.Currency(), purchase.quantity, _beUserSelf);
}

// Chains the closing steps: the thanks, then the notifications offer, then the caller's callback.
// A failed purchase skips the thanks but still passes its result to the offer step.
void BuyPanel::CheckBuyThanks(const Purchase& purchase, Store::BuyResult result) {
    const engine::Callback<> answer(engine::NoOwner, [callback = purchase.callback, result] { callback(result); });
    const engine::Callback<> closingStep(this, [this, answer, result] {
        App::GetTurnOnNotificationsOfferInteractor()->PresentConfirmationView(result, _buttonDialogPopup, answer);
    });
    // True from ShowThanks means that a window has been handed the closing step. Running it here
    // as well could answer the caller twice.
    if (!_beRewardShow || !Store::IsSuccess(result) || !ShowThanks(purchase, closingStep)) closingStep();
}

bool BuyPanel::ShowThanks(const Purchase& purchase, engine::Callback<> dismissed) {
    const std::string note =
        App::User()->IsTutorialCompleted() ? "" : engine::Localization::Get(_buyThanksTutorialNote);
    // Weapons are tested before ThanksOptions. By default a weapon bought with coins is thanked
    // for, while a pack bought with coins is not, as Soft (2) and Iap (1) share no bit.
    if (const auto weapon = purchase.item.As<WeaponData>(); weapon && _buyWeaponThanks) {
        _buyWeaponThanks->Show(weapon, weapon->Title(), note, true, dismissed);
        return true;
    }
    if (!GetConfig().ShouldThanks(purchase.way)) return false;

    const engine::Ref<PanelControl> panels = PanelControl::Instance();
    if (const auto pack = purchase.item.As<StoreItemPackData>(); pack && panels && panels->_getRewardPop) {
        panels->_getRewardPop->Show(pack->GetRewardDataByLItem(purchase.quantity), dismissed);
        return true;
    }
    const auto titled = purchase.item.As<ITitled>();
    if (_buyThanks) _buyThanks->Show(titled ? titled->Title() : purchase.item->Name(), note, dismissed);
    return _buyThanks != nullptr;
}

}  // namespace Menu
