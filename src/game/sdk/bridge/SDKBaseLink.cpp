/*
 * Queues the text of each missed order and writes the queue to the log once BeCanMission is set.
 * An order that arrives earlier waits in MissionDetails until the next order or a direct call of
 * SetGetReward.
 */
#include "game/sdk/bridge/SDKBaseLink.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"

REGISTER_TYPE(SDKBaseLink);

void SDKBaseLink::Reflect(engine::Type<SDKBaseLink>& type) {
    type.Field("beTest", &SDKBaseLink::beTest).Field("testStr", &SDKBaseLink::testStr);
    type.Method("MissionOrders", &SDKBaseLink::MissionOrders);
}

void SDKBaseLink::OnFirstFrame() {
    if (engine::Device::Get().isEditor && beTest) MissionOrders(testStr);
}

void SDKBaseLink::MissionOrders(const std::string& value) {
    HasMission = true;
    MissionDetails.push_back(value);
    if (BeCanMission) SetGetReward();
}

void SDKBaseLink::SetGetReward() {
    // Works from the newest entry back: of A and B, B is logged first. The pop comes after
    // GetReward, which reads the entry by reference.
    for (; !MissionDetails.empty(); MissionDetails.pop_back()) GetReward(MissionDetails.back());
}

void SDKBaseLink::GetReward(const std::string& value) {
    engine::Log::Info("SendMesage == {}", value);
    if (const auto order = engine::Json::TryParse(value)) engine::Log::Info("漏单信息 == {}", order->Dump());
}
