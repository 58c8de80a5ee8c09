// Store: paying with real money, and restoring earlier purchases.

#include "engine/core/Log.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/SDKInit.h"
#include "game/sdk/USDKUtils.h"
#include "game/store/Store.h"
#include "game/store/iap/Iap.h"
#include "game/store/iap/IapProcessing.h"

namespace {

void ShowPayWait(bool shown) {
    if (App::PayWait()) App::PayWait()->SetActive(shown);
}

/// The words come from the text table, so that the player reads them in the game's language.
std::string RestoreMessage(bool succeeded, int restored) {
    // Failure outranks the count: a restore that brought back two items and then failed still
    // reads as failed.
    if (!succeeded) return engine::Localization::Get("RestoreFailed");
    if (restored == 0) return engine::Localization::Get("RestoreNothing");
    return restored == 1 ? engine::Localization::Get("RestoreOne")
                         : engine::Localization::Format("RestoreMany", restored);
}

}  // namespace

// `payItem` must not be null. Its chargeId is copied into the callback, so the answer does not
// need the pointer to outlive this call. An answer that is not paid gives `result` false and
// grants nothing.
void Store::BuyIap(const UPayItem* payItem, Item item, engine::Callback<bool> result, int quantity, bool beSelf) {
    const auto onAnswer = [=, this, chargeId = payItem->chargeId](const UPayResult& answer, int, int) {
        ShowPayWait(false);
        if (TestController::Switches().showLog) engine::Log::Info("USDK.BUY.ResultCode   {}", answer.code);
        if (!answer.IsPaid()) return result(false);
        engine::Guarded(this, [&] { SDKInit::SendFBEventByPay(chargeId); });
        OnTransactionSucceeded(item, quantity);
        // The caller hears of success only after the item has been applied and saved.
        engine::Guarded(this, [&] { result(true); });
        UserAppraiseScoreManager::Instance()->SetBeHasBuyPayment(true);
        UserAppraiseScoreManager::Instance()->UpdateUserScore(ScoreType::计费点, chargeId, beSelf, true);
    };
    // The wait goes up before the request, because the answer takes it down first thing, whatever
    // the outcome.
    ShowPayWait(true);
    const LItemData product = item->BuyItemCost();
    USDKUtils::UPay::Buy(payItem, product.id(), product.count, USDKUtils::UCommon::TopChargePageId(), false,
                         {this, onAnswer}, true);
}

void Store::OnTransactionSucceeded(Item item, int quantity) {
    if (!item) return;
    // The money is gone by now, so no failing listener may keep the purchase from being saved.
    engine::Guarded(this, [&] { item->BuyApply(quantity); });
    engine::Guarded(this, [&] { ItemBought(item, quantity, Currency::Iap); });
    // Saving comes after the listeners, so that what they change in the player's data is stored
    // along with the purchase.
    App::SaveGame();
    if (_restoringPurchases) ++_numRestoredPurchases;
}

void Store::RestoreIapPurchases() {
    _processingIndicator->ShowProcessing();
    // The flag and the zeroed count must be in place before the request, since
    // OnTransactionSucceeded counts only while _restoringPurchases is set.
    _processing = _restoringPurchases = true;
    _numRestoredPurchases = 0;
    _iap->RestorePurchases({this, &Store::OnPurchasesRestored});
}

void Store::OnPurchasesRestored(bool succeeded, int) {
    _restoringPurchases = false;
    // The exchange reads the count and zeroes it in one step: after three restored items the
    // message is RestoreMany with 3.
    _processingIndicator->ShowIapMessage(RestoreMessage(succeeded, std::exchange(_numRestoredPurchases, 0)));
    StartRoutine(CloseMessageLater());
}

engine::Routine Store::CloseMessageLater() {
    AWAIT(engine::RealSeconds(_showMessageTime));
    _processingIndicator->CloseMessage();
    // _processing stays set until the message is gone, not merely until the answer has come.
    _processing = false;
}

// Holds the outcome back until the message has closed. Every result but Succeeded reaches the
// caller as false.
engine::Routine Store::FinishBuyIap(Iap::Id, Iap::BuyResult r, engine::Callback<bool> result) {
    AWAIT(CloseMessageLater());
    result(r == Iap::BuyResult::Succeeded);
}
