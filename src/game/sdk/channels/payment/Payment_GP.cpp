/*
 * Runs purchases, upgrades and product queries through the Java payment class. Each request
 * registers a QzvPayCallback under a fresh name and hands that name to Java, which answers to it
 * later. A successful purchase first raises the stored totals, then informs the caller and finally
 * writes the payment log. doInit must come first: until the class is loaded, requests with a
 * callback fail at once.
 */
#include "game/sdk/channels/payment/Payment_GP.h"

#include "engine/core/Log.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/answers/AnswerObjects.h"
#include "game/sdk/channels/payment/QzvPayCallback.h"
#include "game/sdk/stores/QzvPayConfig.h"
#include "game/tools/JsonText.h"

namespace {

/// Gives the name of the answer object.
std::string AwaitPayAnswer(const std::string& tag, std::function<void(const std::string&)> onSuccess,
                           std::function<void()> onFail) {
    const auto answer = CreateAnswerObject<QzvPayCallback>("QzvPayCallback_" + AnswerTicks() + tag);
    answer->OnSuccessEvt = {engine::NoOwner, std::move(onSuccess)};
    // The product code and the message of the failure are dropped here; callers learn only that it
    // failed.
    answer->OnFailEvt = {engine::NoOwner, [onFail](const std::string&, const std::string&) { onFail(); }};
    return answer->Object().Name();
}

// Creates the receiver shared by purchase and upgrade. The handler copies all it needs, because
// the answer comes after this function has returned.
std::string AwaitPurchase(const std::string& tag, int chargeId, float money, ChargePurpose purpose,
                          BoolCallback callback) {
    const auto onPaid = [=](const std::string&) {
        using QVNSDKPAY::IPayment;
        // Totals change before the callback, so the caller already reads the new ones. With 3.0
        // paid today and a charge of 2.5, it finds 5.5.
        IPayment::SetTodayPay(IPayment::TodayPay() + money);
        IPayment::SetTotalPay(IPayment::TotalPay() + money);
        callback(true);
        QVNSDK::State().log.SendPaymentLog(purpose.isBuyItem, chargeId, purpose.itemIdFor, purpose.consumePath);
    };
    return AwaitPayAnswer(tag, onPaid, [callback] { callback(false); });
}

void ReportDetails(const std::string& data, const SkuDetailsCallback& callback) {
    // An empty answer is reported as no details, which differs from an empty map.
    if (data.empty()) return callback(std::nullopt);
    const engine::Json products = JsonText::ParseObject(data);
    if (products.IsNull()) return;
    SkuDetailsMap details;
    for (const auto& [key, product] : products.Members()) {
        if (!product.IsObject()) continue;
        const SkuDetails sku(product);
        // The key is the charge index inside the record, not the JSON member's name. If two
        // records share an index, the later one replaces the earlier.
        details[sku.mChargeIndex] = sku;
    }
    callback(details);
}

}  // namespace

void Payment_GP::doInit() {
    engine::Log::Error("Try init Payment");
    mJava.Load("pay.Payment");
    engine::Log::Error("Try init Payment 1");
    const std::vector<std::string> normal = QzvPayConfig::getAllCharges(false);
    engine::Log::Error("Try init Payment 2");
    const std::vector<std::string> monthly = QzvPayConfig::getAllCharges(true);
    engine::Log::Error("Try init Payment 3");
    // Needs the class loaded above. Ordinary and monthly charges go as separate lists, in this
    // order.
    mJava.Call("setProducts", normal, monthly);
    engine::Log::Error("Try init Payment 4");
}

void Payment_GP::DoCharge(const GP_ChargeItem& item, const ChargePurpose& purpose, BoolCallback callback) {
    if (!mJava) return callback(false);
    // The receiver must exist before the call, since Java is given its name.
    const std::string receiver = AwaitPurchase(fmt::format("DoCharge_{}", item.chargeIndex), item.chargeIndex,
                                               item.chargeAmount, purpose, callback);
    const std::string description = getPayData(item);
    engine::Log::Error("s={}", description);
    // A call that could not be made is turned into an ordinary failure message. The caller thus
    // gets its false through the same receiver, which ignores a second answer.
    if (!mJava.TryCall("Buy", description, item.isMonth, receiver))
        engine::SendMessageTo(receiver, "OnFail", std::string());
}

void Payment_GP::upgardeChargeTo(int chargeIdNew, int chargeIdOld, int itemIdFor, int consumePath,
                                 BoolCallback callback) {
    const auto itemNew = QzvPayConfig::GetPayItem(chargeIdNew);
    const auto itemOld = QzvPayConfig::GetPayItem(chargeIdOld);
    // Both charges must be known, because the amount and the descriptions need them. Checking
    // before the receiver is made leaves no unused object behind.
    if (!mJava || !itemNew || !itemOld) return callback(false);
    // Only the price difference counts towards the totals: going from 5 to 8 adds 3. The log gets
    // the new charge's index, marked as an item purchase.
    const std::string receiver =
        AwaitPurchase(fmt::format("upgardeChargeTo_{}_{}", chargeIdNew, chargeIdOld), chargeIdNew,
                      itemNew->chargeAmount - itemOld->chargeAmount, {true, itemIdFor, consumePath}, callback);
    engine::Log::Error("chargeNew={}", getPayData(*itemNew));
    engine::Log::Error("chargeOld={}", getPayData(*itemOld));
    // Java expects the old charge before the new one, the reverse of this method's parameters.
    mJava.Call("upgradeMonthCharge", getPayData(*itemOld), getPayData(*itemNew), receiver);
}

std::string Payment_GP::GetChargeDetailImmediate(const std::string& cid) {
    return mJava.TryAskText("getChargeDetailImmediate", cid);
}

void Payment_GP::GetChargesDetail(const std::vector<int>& chargeIds, SkuDetailsCallback callback) {
    if (!mJava) return callback(std::nullopt);
    engine::Json::Array products;
    for (const int chargeId : chargeIds) {
        // Unknown ids are left out without a failure, so the answer may cover fewer charges than
        // were asked for.
        if (const auto item = QzvPayConfig::GetPayItem(chargeId)) products.push_back(getPayDic(*item));
    }
    const std::string request = engine::Json(products).Dump();
    // The hash of the request only helps to tell receivers apart by name; nothing reads it back. A
    // failed query reports nullopt.
    const std::string receiver = AwaitPayAnswer(
        fmt::format("GetChargesDetail_{}", static_cast<int>(std::hash<std::string>()(request))),
        [callback](const std::string& data) { ReportDetails(data, callback); }, [callback] { callback(std::nullopt); });
    mJava.Call("GetChargesDetail", request, receiver);
}
