#pragma once

#include "engine/scene/Component.h"
#include "engine/services/Web.h"
#include "game/sdk/SdkCallbacks.h"

/// The editor's test client for the publisher's user API. On a device it does nothing.
class UServerTest : public engine::Component {
public:
    /// Android; domestic iOS; overseas iOS.
    NESTED_ENUM(SDKType, 安卓, 国内IOS, 海外IOS);

    static void Reflect(engine::Type<UServerTest>& type);
    static engine::Ref<UServerTest> Instance();

    void getFromServer_(const std::string& url, const engine::WebFields& datas, TextCallback callback);

protected:
    void OnWake() override;

private:
    engine::Routine Post(std::string url, engine::WebFields datas, TextCallback callback);

    static inline engine::Ref<UServerTest> _instance;
    SDKType mSDKType = SDKType::安卓;
};
