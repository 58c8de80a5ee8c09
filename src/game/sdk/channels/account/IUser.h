#pragma once

#include "engine/core/OrderedMap.h"
#include "game/sdk/channels/account/AccountRecords.h"

class SDKCallbackInf;

namespace QVNSDKUSER {

/// The account service of one platform. What a back end does not override does nothing.
class IUser : public engine::Entity {
public:
    using EventValues = engine::OrderedMap<std::string, std::string>;

    virtual void doInit(SDKCallbackInf& /*inf*/) {}
    virtual std::string getNickName() = 0;
    virtual std::string getChannelId() = 0;
    /// Answers through mUpdateNicknameCallback.
    virtual void updateUserInfo(const std::string& nickname, const std::string& phone) = 0;
    virtual std::string getUid() = 0;
    /// The rewards arrive later, as a push.
    virtual void getCDKey(const std::string& /*cdkey*/) {}
    virtual void getCDKey(const std::string& cdkey, GiftCodeCallback callback) = 0;
    virtual void getAdPage() {}
    virtual void showMailDialog() {}
    virtual int getNeverReadMailNum() = 0;
    virtual std::string getHelp() = 0;
    virtual std::string getAbout() = 0;
    virtual void jumpToFBPage(const std::string& /*url*/) {}
    virtual void sendGameRequest(const std::string& message, IntCallback callback) = 0;
    virtual void shareFackbook(BoolCallback result, const std::string& imagePath) = 0;
    virtual void showActivityDialog() {}
    virtual void jumpToGP() {}
    virtual void sendJoinGroupPageShow() {}
    virtual bool isInstallFB() = 0;
    virtual void exitGame() {}
    virtual void uploadRankScore(int score, TextCallback callback) = 0;
    virtual void getRankData(TextCallback callback) = 0;
    virtual std::string getRemoteStringParam(const std::string& /*key*/, const std::string& fallback) {
        return fallback;
    }
    virtual bool getRemoteBooleanParam(const std::string& /*key*/, bool fallback) { return fallback; }
    virtual std::int64_t getRemoteLongParam(const std::string& /*key*/, std::int64_t fallback) { return fallback; }
    virtual double getRemoteDoubleParam(const std::string& /*key*/, double fallback) { return fallback; }
    virtual void getDynamicChargeConfig(DynamicChargeCallback callback) = 0;
    virtual void sendFBEvent(const std::string& /*eventName*/) {}
    virtual void sendFBEvent(const std::string& /*eventName*/, const EventValues& /*values*/) {}
    virtual void sendFBEvent(const std::string& /*eventName*/, double /*value*/) {}
    virtual std::string getCountry() = 0;
    virtual void showToast(const std::string& /*msg*/) {}
    virtual void showTipsDialog(const std::string& /*msg*/) {}

    void updateUserInfoResultCallback(const std::string& data);
    static void callCDKeyCallback(const std::string& data, const GiftCodeCallback& callback);
    static std::optional<DynamicCharge> parseDynamicChargeInfo(const std::string& data);

    /// Says in the log that this platform's back end lacks the operation.
    static void printNotImpl(std::string_view method);

    ResultCallback mUpdateNicknameCallback;
};

}  // namespace QVNSDKUSER
