/*
 * Supplies the address and credentials for push registration, with IsDebugGetter::IsRelease
 * choosing between the release settings and the staging ones. All three methods ask the same
 * switch, so host, key and secret match.
 */
#include "game/services/notifications/PushTokenClient.h"

#include "engine/scene/Reflect.h"
#include "engine/services/Settings.h"
#include "game/delivery/switches/IsDebugGetter.h"

REGISTER_TYPE(PushTokenClient);

namespace {

const engine::Setting<std::string> kPushHost("push.host", "");
const engine::Setting<std::string> kPushStagingHost("push.stagingHost", "");
const engine::Setting<std::string> kPushConsumerKey("push.consumerKey", "");
const engine::Setting<std::string> kPushConsumerSecret("push.consumerSecret", "");
constexpr const char* kStagingCredential = "staging";

}  // namespace

std::string PushTokenClient::BaseUrl() {
    // The path starts with a slash, so the host setting should have none at its end.
    return (IsDebugGetter::IsRelease() ? kPushHost : kPushStagingHost).Get() + "/apps/kelvora/notifiers/gcm/device";
}

std::string PushTokenClient::ConsumerKey() {
    return IsDebugGetter::IsRelease() ? kPushConsumerKey.Get() : kStagingCredential;
}

std::string PushTokenClient::ConsumerSecret() {
    return IsDebugGetter::IsRelease() ? kPushConsumerSecret.Get() : kStagingCredential;
}
