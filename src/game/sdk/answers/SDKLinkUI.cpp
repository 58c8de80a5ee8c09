/*
 * Receives messages sent to one named scene object and passes them on. Rewards and costs go to the
 * user's SDKCallbackInf, while missed orders and a storage refusal go to event listeners, or are
 * kept in the SDK state when there are none.
 */
#include "game/sdk/answers/SDKLinkUI.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/answers/SDKCallbackInf.h"

REGISTER_TYPE(SDKLinkUI);

void SDKLinkUI::Reflect(engine::Type<SDKLinkUI>& type) {
    type.Method("giveUserReward", &SDKLinkUI::giveUserReward)
        .Method("AddItem", &SDKLinkUI::giveUserReward)
        .Method("reduceUserItems", &SDKLinkUI::reduceUserItems)
        .Method("getNeverReadMailNum", &SDKLinkUI::getNeverReadMailNum)
        .Method("OnUploadRankScoreResultReceiver", &SDKLinkUI::OnUploadRankScoreResultReceiver)
        .Method("OnGetRankDataResultReceiver", &SDKLinkUI::OnGetRankDataResultReceiver)
        .Method("QVNMissionOrders", &SDKLinkUI::QVNMissionOrders)
        .Method("RefuseStoragePermission", &SDKLinkUI::RefuseStoragePermission);
}

engine::Ref<SDKLinkUI> SDKLinkUI::Instance() {
    // Searches the scene only while no instance is held.
    if (!_instance) _instance = engine::FindComponent<SDKLinkUI>();
    return _instance;
}

void SDKLinkUI::OnWake() {
    // Answers find their receiver by name, so the object takes the expected one whatever it was
    // called in the scene.
    Object().SetName(ObjectName);
    Object().MakePersistent();
}

engine::Ref<SDKCallbackInf> SDKLinkUI::Inf() {
    // Looked up on use and retried while empty; until the user has a callback, rewards and costs
    // arriving here are dropped.
    if (!_inf) _inf = QVNSDK::State().user.callback;
    return _inf;
}

void SDKLinkUI::giveUserReward(const std::string& data) {
    if (Inf()) _inf->giveUserReward(data);
}

void SDKLinkUI::reduceUserItems(const std::string& items) {
    if (Inf()) _inf->reduceUserItems(items);
}

void SDKLinkUI::getNeverReadMailNum() {
    // The message carries no count, so the user is asked for it.
    QVNSDK::State().Inf().OnMailCountChanged(QVNSDK::State().user->getNeverReadMailNum());
}

void SDKLinkUI::QVNMissionOrders(const std::string& data) {
    engine::Log::Error("QVNMissionOrders>>>>{}", data);
    if (data.empty()) return;
    QVNSDKState& sdk = QVNSDK::State();
    if (sdk.OnQVNMissOrderEvent.HasListeners()) return sdk.OnQVNMissOrderEvent(data);
    // With nobody listening yet, orders are kept in order of arrival.
    sdk.missOrdersBeforeEventReg.push_back(data);
}

void SDKLinkUI::RefuseStoragePermission() {
    QVNSDKState& sdk = QVNSDK::State();
    const bool heard = sdk.OnRefuseStoragePermissionEvent.HasListeners();
    engine::Log::Error("RefuseStoragePermission>>>>{}", heard ? "OnRefuseStoragePermissionEvent" : "");
    if (heard) return sdk.OnRefuseStoragePermissionEvent();
    // Set only when no listener heard the refusal, so it can still be found later.
    sdk.isAlreadyRefuseStoragePermission = true;
}
