/*
 * Writes the SDK's requests to the log when the game gave QVNSDK::Init no callback object, so that
 * channels can use Inf() without a null test.
 */
#include "game/sdk/SDKCallback.h"

#include "engine/core/Log.h"

void DefaultSDKCallback::OnMailCountChanged(int count) {
    engine::Log::Info("OnMailCountChanged:{}", count);
}

void DefaultSDKCallback::UseUIMode(int modeId) {
    engine::Log::Info("UseUIMode:{}", modeId);
}

// The items are neither logged nor granted.
void DefaultSDKCallback::OnGotServerData(const std::string& data, const std::vector<GRewardItem>& /*items*/) {
    engine::Log::Info("OnGotServerData:{}", data);
}

void DefaultSDKCallback::JumpPage(const std::string& data) {
    engine::Log::Info("JumpPage:{}", data);
}

void DefaultSDKCallback::ShowTips(const std::string& tip) {
    engine::Log::Error("ShowTips:{}", tip);
}
