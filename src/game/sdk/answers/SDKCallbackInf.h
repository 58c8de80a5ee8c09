#pragma once

#include "engine/scene/Component.h"
#include "engine/services/JavaBridge.h"
#include "game/sdk/SDKCallback.h"

/// The receiver "JavaCallback11": what the account class of the Java side sends unasked.
class SDKCallbackInf : public engine::Component {
public:
    static void Reflect(engine::Type<SDKCallbackInf>& type);

    void onMailCountChanged(const std::string& data);
    void UseUIMode(const std::string& data);
    void jumpPage(const std::string& data);
    void giveUserReward(const std::string& data);
    /// "itemId_count"
    void reduceUserItems(const std::string& items);
    void onGotPackListData(const std::string& data);
    void onGotCDKey(const std::string& data);
    void commonMethod(const std::string& data);

    std::shared_ptr<SDKCallback> callback;

protected:
    void OnWake() override { Object().MakePersistent(); }
};

/// The proxy through which the Java side reads the player's data.
class SDKGetterInf : public engine::JavaObject {
public:
    SDKGetterInf();

    engine::JavaValue Invoke(const std::string& method, const engine::JavaArgs& args) override;
    std::string getUserData() const;
    static std::string GetActivityNeedDataJson();

    std::shared_ptr<SDKCallback> callback;
};
