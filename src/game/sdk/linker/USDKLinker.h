#pragma once

#include "engine/scene/Component.h"

/// Placed in the first scene: creates the publisher bridge and the payment objects, and starts the SDK.
class USDKLinker : public engine::Component {
public:
    static void Reflect(engine::Type<USDKLinker>& type);
    static engine::Ref<USDKLinker> Instance();

    /// Runs once.
    void CreateLayout();

    /// The publisher's id of this game.
    int appId = 0;
    bool isGPGame = false;
    /// The distribution channel, once it is known.
    std::string chanelId;

    // In the editor these stand in for the SDK's answers.
    std::string testUIDPC;
    bool mIsCTCardPC = false;
    bool mIsCMUserPC = false;
    bool mIsCUCardPC = false;
    bool mIsSpecialUserPC = false;
    bool mNeedShowSmallGiftPushPC = false;
    bool mIsMonthlyStatusPC = false;
    std::string testParamKey;
    std::string testParamValue;
    bool testInternetPC = true;

protected:
    void OnWake() override;

private:
    static void Init();

    static inline engine::Ref<USDKLinker> _instance;
    bool hasInited = false;
};
