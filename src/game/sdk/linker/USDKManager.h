#pragma once

#include "engine/scene/Component.h"
#include "game/sdk/channels/SdkJavaClass.h"

enum class USDKType { None, Qihoo, Baidu, PPS, AnZhi, Momo, LeTV };
enum class UGameChannel { 默认 = 0, 奇虎360 = 1, 百度 = 4, PPS = 13, 安智包 = 15, 陌陌包 = 16, 乐视 = 17 };

/// A distribution channel's own SDK. None of them has anything to do.
class USDKInstance {
public:
    virtual ~USDKInstance() = default;

    virtual void Init() {}
    virtual void Login() {}
    virtual void SwitchAccount() {}
    virtual void ExitGame();
    virtual void OnGamePause() {}

    /// No channel of this game reaches a Java class of its own.
    SdkJavaClass mJavaClass;
};

class UQihooSDKInstance : public USDKInstance {};
class UBaiduSDKInstance : public USDKInstance {};
class UPPSSDKInstance : public USDKInstance {};
class UAnZhiSDKInstance : public USDKInstance {};
class UMomoSDKInstance : public USDKInstance {};
class ULeTVSdkInstance : public USDKInstance {};

namespace USDKFactory {

std::unique_ptr<USDKInstance> CreateSDKInstance(USDKType type);

}  // namespace USDKFactory

/// Picks the distribution channel's wrapper from the build's symbol.
class USDKManager : public engine::Component {
public:
    static void Reflect(engine::Type<USDKManager>& type);
    /// Created when no scene carries one.
    static engine::Ref<USDKManager> Instance();
    static std::string GetChannelSymbol(UGameChannel type);

    void Initialize();

    std::unique_ptr<USDKInstance> sdkInstance;
    /// Also the suffix of the channel's own pay table.
    std::string scriptDefineSymbol;
    /// Set in the scene; no channel asks for it.
    bool lowDevice = false;

protected:
    void OnWake() override;

private:
    static inline engine::Ref<USDKManager> instance;
};
