/*
 * Connects the game to the SDK layer and keeps the server's parameters and the store's prices at
 * hand. OnWake installs the data bridge, OnFirstFrame subscribes to the package list, and OnFrame
 * asks for the prices and rereads the parameters at intervals until the list arrives.
 * OnPackageList then ends the polling with a last read. Static queries go through _instance and
 * have an answer for the time before it exists.
 */
#include "game/sdk/SDKInit.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/TestController.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/offers/ADControl.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/sdk/QVNSDK.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/bridge/UDataSupportImpl.h"

REGISTER_TYPE(SDKInit);

namespace {

// Each pair holds an hour of the current day and the localization key of the message, so the two
// times are 12:00 and 19:00.
void ScheduleDailyPushes() {
    constexpr std::pair<int, const char*> kPushes[] = {{12, "Push1Context"}, {19, "Push2Context"}};
    for (const auto& [hour, key] : kPushes) {
        QVNSDK::sendPushAtTime("Ostrellan", engine::Localization::Get(key), engine::DateTime::Today().AddHours(hour));
    }
}

}  // namespace

void SDKInit::TestGoogleCharges::Reflect(engine::Type<TestGoogleCharges>& type) {
    type.Field("chargeId", &TestGoogleCharges::chargeId).Field("price", &TestGoogleCharges::price);
}

void SDKInit::Reflect(engine::Type<SDKInit>& type) {
    // The data bridge must be in place before the linker starts the SDK and the game loads.
    type.Order(-200)
        .Field("GameVersion", &SDKInit::GameVersion)
        .Field("DelayGetPackageData", &SDKInit::DelayGetPackageData)
        .Field("beTestUseGoogleCharges", &SDKInit::beTestUseGoogleCharges)
        .Field("_testGoogleCharges", &SDKInit::_testGoogleCharges);
}

void SDKInit::OnWake() {
    // A stored flag means that the funnel has ended, hence the negation.
    beSendEnterGameLog = !UPlayerUtils::GetFlag(FunnelEndedKey);
    _instance = this;
    UDataSupport::SetInstance(std::make_unique<UDataSupportImpl>());
    // The first read waits one full interval too.
    curWaitTime = DelayGetPackageData;
}

void SDKInit::OnFirstFrame() {
    USDKUtils::UListeners::OnGotPackageListData.Add(this, &SDKInit::OnPackageList);
    USDKUtils::UCommon::setLanguageInf(std::make_shared<MyLanguageInf>());
}

void SDKInit::OnFrame() {
    // The flag is static and set before the request, so the prices are asked for once a process,
    // even if the answer fails or the component is created anew.
    if (!beLoadGoogleCharges && !UserAppraiseScoreManager::IsDomesticAndroid()) {
        beLoadGoogleCharges = true;
        QVNSDK::GetChargesDetail({this, &SDKInit::OnChargesDetail});
    }
    // With an interval of 2 and frames of 0.5 seconds, the part below runs on every fourth frame.
    curWaitTime -= engine::Time::Delta();
    if (curWaitTime > 0) return;
    curWaitTime = DelayGetPackageData;
    if (!hasGetPackageData) ReadParameters();
    // exchange returns the old value, so only the first elapsed interval of the process schedules
    // the pushes.
    if (!std::exchange(bePurmart, true)) ScheduleDailyPushes();
}

void SDKInit::OnApplicationPause(bool paused) {
    if (paused) SendExitGameLog();
}

void SDKInit::OnPackageList() {
    engine::Log::Info("获取服务器数据回调");
    hasGetPackageData = true;
    // Handlers run before ReadParameters, so CommentCount() still gives them the previous value.
    OnGetPackageListData();
    ReadParameters();
}

// Runs repeatedly, so each step must bear repetition. A missing key puts the default back, such as
// -1 for the video rewards.
void SDKInit::ReadParameters() {
    using namespace USDKUtils::UServerData;
    commentCount = GetServerParamS("commentCount", "0");
    _killEffectShow = GetServerParamB("BeKillEffect", true);
    videoCoins = GetServerParamI("VideoCoin", -1);
    videoDiamonds = GetServerParamI("VideoDiamond", -1);
    if (const auto ads = ADControl::instance()) ads->SetVideoRewardByCoinAndDiamond(videoCoins, videoDiamonds);
    if (const auto score = UserAppraiseScoreManager::Instance())
        score->SetServerBaseScore(GetServerParamI("UserBaseScore", score->UserBaseScore()));
}

void SDKInit::OnChargesDetail(const std::optional<SkuDetailsMap>& details) {
    // A failed answer keeps the prices that are already held.
    if (!details) return;
    googleChargesDetail = *details;
    if (TestController::Switches().showLog) engine::Log::Error("GoogleChargesDetail   {}", details->size());
    // Once true, the flag stays true, even if a later answer is empty.
    _beUseGoogleCharges |= !details->empty();
}

// Domestic Android overrules both the editor's switch and the server's parameter. Without an
// instance the result is false.
bool SDKInit::KillEffectShowEnable() {
    if (UserAppraiseScoreManager::IsDomesticAndroid()) return false;
    return engine::Device::Get().isEditor ? TestController::Switches().KillEffectEnable
                                          : _instance && _instance->_killEffectShow;
}

bool SDKInit::BeUseGoogleCharges() const {
    return _beUseGoogleCharges || (engine::Device::Get().isEditor && beTestUseGoogleCharges);
}

std::string SDKInit::GetChargePrice(int chargeId) {
    if (const auto label = _instance ? _instance->StorePrice(chargeId) : std::nullopt) return *label;
    const UChargeItem* charge = USDKUtils::UPay::GetCharge(chargeId);
    return charge ? engine::ToText(charge->money) : "";
}

// An empty result sends GetChargePrice to the pay table. In the editor, a charge that is not in
// the test list still goes on to the store's details.
std::optional<std::string> SDKInit::StorePrice(int chargeId) const {
    if (engine::Device::Get().isEditor && beTestUseGoogleCharges) {
        const auto test = std::ranges::find(_testGoogleCharges, chargeId, &TestGoogleCharges::chargeId);
        if (test != _testGoogleCharges.end()) return test->price;
    }
    if (!_beUseGoogleCharges || !googleChargesDetail.contains(chargeId)) return std::nullopt;
    return googleChargesDetail.at(chargeId).getDisplayPrice();
}
