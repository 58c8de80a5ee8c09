/*
 * Runs real-money charges one at a time and pays out their rewards. StartPayment finds the row,
 * may ask for confirmation and goes on to StartBuyCharge, which stores the charge's callback, row
 * and log record through BeginCharge before the listener or the payment SDK takes over. The answer
 * comes back to OnPayHandleResult, which credits a paid charge, clears isPaying and then calls the
 * stored callback. While isPaying is set, that stored state belongs to the running charge, so the
 * entry points must pass RefuseIfBusy before touching it.
 */
#include "game/sdk/pay/UPayment.h"

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/UZentiq.h"
#include "game/sdk/logs/ULogPage.h"
#include "game/sdk/pay/UPaymentConfigManager.h"
#include "game/sdk/pay/UPaymentSDK.h"
#include "game/tools/TarrowLog.h"
#include "game/tools/UInnerDataManager.h"
#include "game/tools/display/UButton.h"

REGISTER_TYPE(UPayment);

namespace {

constexpr const char* kTotalPaidKey = "L_Pay_TotalPay";
constexpr const char* kBadChargeRecord = "当前次调用计费没有传递日志数据不规范，请检查输出LOG！！！";
constexpr int kChargePaid = static_cast<int>(UPaymentResultCode::PAYMENT_SUCCESS);
constexpr int kChargeCancelled = static_cast<int>(UPaymentResultCode::PAYMENT_CANCEL);

// The date is part of the key, so each day has its own sum and nothing needs resetting.
std::string TodayPaidKey() {
    return "L_Pay_TodayPay_" + engine::DateTime::Now().ToString("yyyy_M_d");
}

std::string SuccessTimesKey(int chargeId) {
    return fmt::format("pay_success_times_{}", chargeId);
}

// Silent only if the current button sits under a page whose id is below 100. With no current
// button, no page above it, or an id of 100 or more, the tip shows the top page id.
void WarnOfUntrackedPage() {
    constexpr int kFirstUntrackedPage = 100;
    const auto page = UButton::current
                          ? UButton::current->Object().GetComponentInParent<ULogPage>(engine::Inactive::Include)
                          : nullptr;
    if (page && page->pageId < kFirstUntrackedPage) return;
    USDKUtils::ShowTipsOnTestChannel(fmt::format("当前触发计费点的UI上没有挂载ULogPage脚本,传给服务器的界面ID为：{}",
                                                 ULogPageManager::Instance().TopPageId()));
}

}  // namespace

UPayResult MissingPriceResult(int itemId, int count, UDealPayReason reason) {
    const std::string detail = reason == UDealPayReason::升级   ? fmt::format("到{}级", count)
                               : reason == UDealPayReason::购买 ? fmt::format("x{}个", count)
                                                                : "";
    return {UPayResultCode::配置未找到,
            fmt::format("未找到{}{}{}的价格配置信息", reason, UInnerDataManager::GetItemName(itemId), detail)};
}

UPayResult UnreadableRewardResult(int itemId, UDealPayReason reason, const UPayItem& row) {
    return {UPayResultCode::配置未找到,
            fmt::format("{}{}的奖励配置无法读取:{}", reason, UInnerDataManager::GetItemName(itemId), row.giveReward)};
}

engine::Ref<UPayment> UPayment::Instance() {
    const auto payment = USingletonMono::Instance();
    // The search is repeated on each call until the SDK component is found.
    if (payment && !payment->paySDK) payment->paySDK = engine::FindComponent<UPaymentSDK>();
    return payment;
}

void UPayment::ListenForAnswers() {
    // The flag keeps this to one registration, however many charges begin.
    if (!std::exchange(_listening, true))
        UJavaInterface::self->OnPayResultHandle.Add(this, &UPayment::OnPayHandleResult);
}

// On true the callback has already been answered, so the caller must return without calling it
// again.
bool UPayment::RefuseIfBusy(const UPayCallback& callback) const {
    if (!isPaying) return false;
    callback(
        {UPayResultCode::计费中, fmt::format("当前有其他计费点正在调用中，调用的计费点为：{}", paySDK->curChargeId)},
        -1, -1);
    return true;
}

void UPayment::StartPayment(int itemId, int count, UDealPayReason reason, bool needCheckConfirm, UPayCallback callback,
                            const std::optional<ULogData>& logData) {
    engine::Log::Info("StartPayment : {} , {} , {} , {}", itemId, count, reason, engine::ToText(needCheckConfirm));
    if (RefuseIfBusy(callback)) return;
    const UPayItem* row = UPaymentConfigManager::GetPayConfigItem(itemId, count, reason);
    if (!row) return callback(MissingPriceResult(itemId, count, reason), -1, -1);
    // Checked before money is asked for, since Credit grants the rewards only after the charge is
    // paid.
    if (!row->CanGiveReward()) return callback(UnreadableRewardResult(itemId, reason, *row), -1, -1);
    if (!needCheckConfirm || !NeedsCurrencyConfirm(itemId))
        return StartBuyCharge(row->chargeId, callback, row, logData);

    // isPaying is not yet set while the dialog is open, so another charge may start meanwhile;
    // StartBuyCharge therefore checks again. The row is captured by address and must stay valid
    // until the answer.
    const auto onAnswer = [this, row, callback, logData](bool confirmed) {
        if (confirmed) return StartBuyCharge(row->chargeId, callback, row, logData);
        // Without this check, BeginCharge would overwrite the callback and row of a charge that
        // started during the dialog.
        if (RefuseIfBusy(callback)) return;
        // OnPayHandleResult ignores answers while no charge runs, so a refusal is begun as a
        // charge and cancelled at once. That way the callback gets the usual failure.
        BeginCharge(callback, row, logData);
        OnPayHandleResult(kChargeCancelled);
    };
    const std::string message =
        engine::Format("是否花费{0}元购买{1}{2}", row->priceInRMB, count, UInnerDataManager::GetItemName(itemId));
    UInnerDataManager::Bridge().ShowCurrencyConfirmDialog(itemId, count, row->chargeId, row->priceInRMB, message,
                                                          {this, onAnswer});
}

// All four conditions must hold; an item other than coins or diamonds never opens the dialog.
bool UPayment::NeedsCurrencyConfirm(int itemId) const {
    const bool isCurrency = itemId == UConstants::DIAMOND_ID || itemId == UConstants::COIN_ID;
    return keepSpecialFunc() && isCurrency && !paySDK->IsSpecialUser() && USDKUtils::UServerData::isNeedCurrencyConfirm;
}

void UPayment::BeginCharge(UPayCallback callback, const UPayItem* payItem, const std::optional<ULogData>& logData) {
    ListenForAnswers();
    isPaying = true;
    mCurPayItem = payItem;
    mCurLogData = logData;
    mPayCallback = std::move(callback);
}

void UPayment::StartBuyCharge(int chargeId, UPayCallback callback, const UPayItem* payItem,
                              const std::optional<ULogData>& logData) {
    if (RefuseIfBusy(callback)) return;
    // Must precede startPayment: an answer that arrived before isPaying was set would be dropped
    // and the callback never called.
    BeginCharge(std::move(callback), payItem, logData);
    // A missing record is only logged; the charge goes on.
    if (ULogData::IsNullOrEmpty(logData)) USDKUtils::LogOnTestChannel(kBadChargeRecord);
    WarnOfUntrackedPage();
    if (!OfferToListener(chargeId)) paySDK->startPayment(chargeId);
}

// True means that the gift screen has taken over and its answer will start or cancel the charge,
// so the caller must not start it too. False leaves the start to the caller.
bool UPayment::OfferToListener(int chargeId) {
    const UChargeItem* charge = UPaymentConfigManager::GetCharge(chargeId);
    if (!keepSpecialFunc() || !mPayListener || !charge) return false;
    const auto onAnswer = [this, chargeId](bool confirmed) {
        confirmed ? paySDK->startPayment(chargeId) : OnPayHandleResult(kChargeCancelled);
    };
    const std::string message = engine::Format("点击即为二次确认,花费{0}元购买{1}", charge->money, charge->desc);
    // OnShowGift is called only if the first test holds; if it returns false, the charge takes the
    // ordinary path below.
    if (IsNeedShowChargeGiftUI(charge->isGift) &&
        mPayListener->OnShowGift(chargeId, charge->desc, message, {this, onAnswer}))
        return true;
    // The charge goes ahead whatever the listener answers.
    mPayListener->OnStart(chargeId, {});
    return false;
}

void UPayment::StartLargePayment(int /*chargeId*/, UPayCallback onPayResult, const std::optional<ULogData>& logData,
                                 int /*channel*/) {
    if (RefuseIfBusy(onPayResult)) return;
    BeginCharge(std::move(onPayResult), nullptr, logData);
    if (ULogData::IsNullOrEmpty(logData)) TarrowLog::Error(kBadChargeRecord);
}

void UPayment::OnPayHandleResult(int resultCode, int /*cid1*/, int /*price*/) {
    // A repeated answer must not pay for the last charge again.
    if (!isPaying) return;
    // Read before the callback runs, which may start another charge.
    const int chargeId = paySDK->curChargeId;
    engine::Guarded(this, [&] { OnPayTriggerEvent(false, chargeId); });
    const UChargeItem* charge = UPaymentConfigManager::GetCharge(chargeId);
    // A charge that the table lacks counts as 0 money, but if paid it still raises the success
    // count and grants the row's rewards.
    const float money = charge ? charge->money : 0;
    const bool paid = resultCode == kChargePaid;
    TarrowLog::Log(fmt::format("OnPayHandleResult___{}__{}_{}", resultCode, chargeId, money));
    // Must come before the callback: a deal that was short of coins is resolved again there and
    // needs the bought coins in the stock.
    if (paid) engine::Guarded(this, [&] { Credit(chargeId, money); });
    // Cleared before the callback, or RefuseIfBusy would turn away a charge started from it.
    isPaying = false;

    // Copies, since the callback may start the next charge.
    const std::optional<ULogData> record = mCurLogData;
    // The field is emptied before the call; emptying it afterwards would lose the callback of a
    // charge started inside.
    if (const UPayCallback callback = std::exchange(mPayCallback, {})) {
        const UPayResult result{paid ? UPayResultCode::计费成功 : UPayResultCode::计费失败,
                                fmt::format("计费点{}{}", chargeId, paid ? "支付成功" : "支付失败")};
        callback(result, chargeId, static_cast<int>(UPayType::计费点));
        OnPayEvent(paid, chargeId, money, record);
    }
    const bool operatorCancelled = resultCode == static_cast<int>(UPaymentResultCode::PAYMENT_OPERATORE_CANCEL);
    // Needs result code 4 and a charge of at least 1: a cancel with -9 never shows the gift.
    if (operatorCancelled && money >= 1 && mPayListener && UPaymentSDK::NeedShowSmallGiftPush())
        mPayListener->ShowLittleChargeGift();
}

// With 12 paid so far, a charge of 6 saves a total of 18. The row is null for charges begun
// without one, which are counted but grant nothing here.
void UPayment::Credit(int chargeId, float money) {
    UPlayerUtils::Save(kTotalPaidKey, TotalPay() + money);
    UPlayerUtils::Save(TodayPaidKey(), TodayPay() + money);
    SetPaySuccessTimes(chargeId);
    if (mCurPayItem) mCurPayItem->GiveReward();
}

bool UPayment::IsNeedShowChargeGiftUI(bool isGift) const {
    return !isGift && paySDK->IsSpecialUser() && !UZentiq::IsForceValidateUIChannel();
}

// Gates both the currency confirmation and the listener; for other app ids the charge goes
// straight to the payment SDK.
bool UPayment::keepSpecialFunc() {
    return UZentiq::appId() == 307 || UZentiq::appId() == 342;
}

float UPayment::TotalPay() {
    return UPlayerUtils::GetFloat(kTotalPaidKey);
}

float UPayment::TodayPay() {
    return UPlayerUtils::GetFloat(TodayPaidKey());
}

int UPayment::GetPaySuccessTimes(int chargeId) {
    return UPlayerUtils::GetInt(SuccessTimesKey(chargeId));
}

void UPayment::SetPaySuccessTimes(int chargeId) {
    UPlayerUtils::Save(SuccessTimesKey(chargeId), GetPaySuccessTimes(chargeId) + 1);
}
