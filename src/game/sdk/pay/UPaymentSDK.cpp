/*
 * Starts a charge through QVNSDK and brings its answer back as the text "1" or "0", which
 * UJavaInterface parses and raises as an event. A refused charge takes the same route, so
 * listeners have one place to hear of both. UJavaInterface must be awake before a charge starts,
 * since the answer goes through its `self`. The remaining queries mix device state, server
 * switches and the editor's test values.
 */
#include "game/sdk/pay/UPaymentSDK.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/linker/USDKLinker.h"
#include "game/sdk/pay/UPayment.h"
#include "game/sdk/pay/UPaymentConfigManager.h"
#include "game/tools/TarrowLog.h"

REGISTER_TYPE(UPaymentSDK);
REGISTER_TYPE(UJavaInterface);

namespace {

void ReportChargeAnswer(bool paid) {
    UJavaInterface::self->handleResult(paid ? "1" : "0");
}

/// In the editor, the linker's test value stands in for the device's.
bool TestValueOr(bool USDKLinker::*testValue, bool onDevice) {
    // Unary * binds tighter than .*, so the linker is dereferenced first and the chosen member
    // read from it. `onDevice` is an argument, so callers work it out in the editor too.
    return engine::Device::Get().isEditor ? *USDKLinker::Instance().*testValue : onDevice;
}

}  // namespace

void UPaymentSDK::startPayment(int chargeIndex) {
    // Raised before the checks, so listeners hear of a start even when the charge is refused at
    // once.
    UPayment::OnPayTriggerEvent(true, chargeIndex);
    curChargeId = chargeIndex;
    const bool onAndroid = engine::Device::Get().platform == engine::RuntimePlatform::Android;
    // This answer is delivered before startPayment returns, so the caller's listener has to be in
    // place beforehand.
    if (!onAndroid || !UPaymentConfigManager::GetCharge(chargeIndex)) return ReportChargeAnswer(false);
    const ULogData record =
        UPayment::Instance()->CurLogData().value_or(ULogData::Get(UPayReason::购买物品, -1, -1, -1));
    QVNSDK::DoCharge(chargeIndex, record.IsPurchase(), record.forItemId, record.pageName, ReportChargeAnswer);
}

bool UPaymentSDK::IsSpecialUser() const {
    return TestValueOr(&USDKLinker::mIsSpecialUserPC, UPayment::keepSpecialFunc() &&
                                                          QVNSDK::GetServerParamB("SpecialControl", true) &&
                                                          engine::text::Trim(BwcCode()) == "1");
}

// The payer must have spent nothing so far; a total above 0 turns the push off.
bool UPaymentSDK::NeedShowSmallGiftPush() {
    return TestValueOr(&USDKLinker::mNeedShowSmallGiftPushPC, UPayment::keepSpecialFunc() &&
                                                                  QVNSDK::GetServerParamB("issamllpaypush", false) &&
                                                                  UPayment::TotalPay() <= 0);
}

bool UPaymentSDK::MonthlyStatus() {
    return TestValueOr(&USDKLinker::mIsMonthlyStatusPC, false);
}

// An empty symbol matches none of the three card checks.
bool UPaymentSDK::IsCTCard() const {
    return TestValueOr(&USDKLinker::mIsCTCardPC, phoneCardSymbl == "CT");
}

bool UPaymentSDK::IsCMCard() const {
    return TestValueOr(&USDKLinker::mIsCMUserPC, phoneCardSymbl == "CM");
}

bool UPaymentSDK::IsCUCard() const {
    return TestValueOr(&USDKLinker::mIsCUCardPC, phoneCardSymbl == "CU");
}

std::string UPaymentSDK::GetAbout() {
    return QVNSDK::State().user->getAbout();
}

std::string UPaymentSDK::GetHelp() {
    return QVNSDK::State().user->getHelp();
}

void UPaymentSDK::exitGame() {
    QVNSDK::ExitGame();
}

void UJavaInterface::Reflect(engine::Type<UJavaInterface>& type) {
    type.Method("handleResult", &UJavaInterface::handleResult);
}

void UJavaInterface::OnWake() {
    self = this;
    // The object outlives a scene change, so a charge begun in one scene can still be answered in
    // the next.
    Object().MakePersistent();
}

void UJavaInterface::handleResult(const std::string& result) {
    // Text that is no number becomes -1, which stays distinct from 0, the code for a charge that
    // was not paid.
    const int code = engine::TryParseInt(result).value_or(-1);
    TarrowLog::Log(fmt::format("handleResult|||||||||||||||| : {}__{}__{}", result, code,
                               OnPayResultHandle.HasListeners() ? "OnPayHandleResult" : ""));
    OnPayResultHandle(code, -1, -1);
}
