/*
 * Turns the build's channel symbol into an SDK wrapper and a channel value. Initialize looks the
 * symbol up in a table, has the factory create the matching wrapper and publishes the channel in
 * USDKUtils::curChannel; GetChannelSymbol reads the same table the other way round. The scene's
 * manager is shared through Instance, and OnWake removes duplicates.
 */
#include "game/sdk/linker/USDKManager.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "game/sdk/USDKUtils.h"
#include "game/sdk/pay/UPayment.h"
#include "game/sdk/pay/UPaymentSDK.h"
#include "game/tools/TarrowLog.h"

REGISTER_TYPE(USDKManager);

namespace {

struct DistributionChannel {
    std::string_view symbol;
    USDKType type;
    UGameChannel channel;
};

// A new channel needs a row here and a case in CreateSDKInstance. Without the row its symbol falls
// back to None; without the case it gets the plain USDKInstance.
constexpr DistributionChannel kDistributionChannels[] = {
    {"Qihoo", USDKType::Qihoo, UGameChannel::奇虎360}, {"Baidu", USDKType::Baidu, UGameChannel::百度},
    {"PPS", USDKType::PPS, UGameChannel::PPS},         {"AnZhi", USDKType::AnZhi, UGameChannel::安智包},
    {"Momo", USDKType::Momo, UGameChannel::陌陌包},    {"LeTV", USDKType::LeTV, UGameChannel::乐视},
};

// Case does not matter: "baidu" gives USDKType::Baidu and 百度. An unknown symbol gives None and 默认,
// so Initialize still ends up with a wrapper, the plain one.
DistributionChannel ChannelOfSymbol(std::string_view symbol) {
    for (const DistributionChannel& known : kDistributionChannels) {
        if (engine::text::EqualsIgnoreCase(known.symbol, symbol)) return known;
    }
    return {"", USDKType::None, UGameChannel::默认};
}

}  // namespace

void USDKInstance::ExitGame() {
    if (UPayment::Instance()->paySDK) UPaymentSDK::exitGame();
}

std::unique_ptr<USDKInstance> USDKFactory::CreateSDKInstance(USDKType type) {
    switch (type) {
        case USDKType::Qihoo: return std::make_unique<UQihooSDKInstance>();
        case USDKType::Baidu: return std::make_unique<UBaiduSDKInstance>();
        case USDKType::PPS: return std::make_unique<UPPSSDKInstance>();
        case USDKType::AnZhi: return std::make_unique<UAnZhiSDKInstance>();
        case USDKType::Momo: return std::make_unique<UMomoSDKInstance>();
        case USDKType::LeTV: return std::make_unique<ULeTVSdkInstance>();
        default: return std::make_unique<USDKInstance>();
    }
}

void USDKManager::Reflect(engine::Type<USDKManager>& type) {
    type.Field("scriptDefineSymbol", &USDKManager::scriptDefineSymbol).Field("lowDevice", &USDKManager::lowDevice);
}

engine::Ref<USDKManager> USDKManager::Instance() {
    // The search comes before the creation, so that a manager placed in the scene, with the symbol
    // set there, wins over a new one without it.
    if (!instance) instance = engine::FindComponent<USDKManager>();
    if (!instance) instance = engine::SceneObject::Create("SDKManager")->AddComponent<USDKManager>();
    return instance;
}

void USDKManager::OnWake() {
    // A duplicate destroys its whole object and leaves `instance` as it was. The second test is
    // needed because Instance() may already have stored this very component before it wakes.
    if (instance && instance != this) return engine::Destroy(&Object());
    Object().MakePersistent();
    instance = this;
}

void USDKManager::Initialize() {
    TarrowLog::Error("scriptDefineSymbol===" + scriptDefineSymbol);
    const DistributionChannel chosen = ChannelOfSymbol(scriptDefineSymbol);
    sdkInstance = USDKFactory::CreateSDKInstance(chosen.type);
    USDKUtils::curChannel = chosen.channel;
    // The wrapper and the channel are set on every platform; only the wrapper's Init is kept to
    // Android.
    if (engine::Device::Get().platform == engine::RuntimePlatform::Android) sdkInstance->Init();
}

std::string USDKManager::GetChannelSymbol(UGameChannel type) {
    // A channel outside the table, 默认 included, gives an empty text.
    const auto known = std::ranges::find(kDistributionChannels, type, &DistributionChannel::channel);
    return known == std::end(kDistributionChannels) ? "" : std::string(known->symbol);
}
