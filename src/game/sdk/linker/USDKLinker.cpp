/*
 * Builds the SDK's objects once, at the component's wake or at an earlier call of Instance(),
 * whichever comes first. CreateLayout sees to it that the publisher bridge, the Java interface and
 * the payment components exist, and only then lets Init start the SDK and the payment
 * configuration.
 */
#include "game/sdk/linker/USDKLinker.h"

#include "engine/scene/Reflect.h"
#include "game/sdk/UZentiq.h"
#include "game/sdk/answers/SDKLinkUI.h"
#include "game/sdk/pay/UPayment.h"
#include "game/sdk/pay/UPaymentConfigManager.h"
#include "game/sdk/pay/UPaymentSDK.h"

REGISTER_TYPE(USDKLinker);

namespace {

// The fold takes the types from left to right. The search does not look at `object`, so a
// component found elsewhere also prevents the add.
template <class... Components>
void AddWhereMissing(engine::SceneObject& object) {
    ((engine::FindComponent<Components>() || object.AddComponent<Components>()), ...);
}

}  // namespace

void USDKLinker::Reflect(engine::Type<USDKLinker>& type) {
    // After SDKInit, and before the game loads its prices.
    type.Order(-150)
        .Field("appId", &USDKLinker::appId)
        .Field("isGPGame", &USDKLinker::isGPGame)
        .Field("chanelId", &USDKLinker::chanelId)
        .Field("testUIDPC", &USDKLinker::testUIDPC)
        .Field("mIsCTCardPC", &USDKLinker::mIsCTCardPC)
        .Field("mIsCMUserPC", &USDKLinker::mIsCMUserPC)
        .Field("mIsCUCardPC", &USDKLinker::mIsCUCardPC)
        .Field("mIsSpecialUserPC", &USDKLinker::mIsSpecialUserPC)
        .Field("mNeedShowSmallGiftPushPC", &USDKLinker::mNeedShowSmallGiftPushPC)
        .Field("mIsMonthlyStatusPC", &USDKLinker::mIsMonthlyStatusPC)
        .Field("testParamKey", &USDKLinker::testParamKey)
        .Field("testParamValue", &USDKLinker::testParamValue)
        .Field("testInternetPC", &USDKLinker::testInternetPC);
}

engine::Ref<USDKLinker> USDKLinker::Instance() {
    // Other code may ask before this component wakes. The layout is then built here, and the later
    // call in OnWake returns at once.
    if (!_instance) {
        _instance = engine::FindComponent<USDKLinker>();
        if (_instance) _instance->CreateLayout();
    }
    return _instance;
}

void USDKLinker::OnWake() {
    Object().MakePersistent();
    _instance = this;
    CreateLayout();
}

void USDKLinker::CreateLayout() {
    // The flag is set before the work starts, so a nested call, for instance through Instance()
    // from a component being added, does not build a second layout.
    if (std::exchange(hasInited, true)) return;
    if (!UZentiq::Instance()) engine::SceneObject::Create(SDKLinkUI::ObjectName, &Object())->AddComponent<UZentiq>();
    auto javaInterface = engine::SceneObject::Find("JavaInterface");
    if (!javaInterface) javaInterface = engine::SceneObject::Create("JavaInterface", &Object());
    AddWhereMissing<UJavaInterface, UPayment, UPaymentSDK>(*javaInterface);
    Init();
}

void USDKLinker::Init() {
    UPayment::Instance();
    // Used without a test: CreateLayout must have made the bridge before it calls Init.
    UZentiq::Instance()->initSDK();
    UPaymentConfigManager::Initialize();
}
