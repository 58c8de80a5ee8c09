/*
 * Turns account, mail, sharing, ranking and remote-setting requests of the game into calls on one
 * Java object, mJava. Queries with a simple result come back at once through Ask, which is handed
 * the value to fall back on. Requests without a result use Call or TryCall. Operations that take a
 * callback are only declared here, as their answer arrives separately from the call. The Java
 * methods are chosen by name strings, so the compiler does not check those names or the argument
 * lists.
 */
#pragma once

#include "game/sdk/channels/SdkJavaClass.h"
#include "game/sdk/channels/account/IUser.h"

/// The account through the Java class "account.DARUD".
class User_GP : public QVNSDKUSER::IUser {
public:
    void doInit(SDKCallbackInf& inf) override;
    std::string getNickName() override { return AskText("getNickName"); }
    // The template argument is spelled out because the fallback is a string literal, from which
    // the result type would not be deduced as std::string.
    std::string getChannelId() override { return mJava.Ask<std::string>("9999999", "getChannelId"); }
    void updateUserInfo(const std::string& nickname, const std::string& phone) override;
    std::string getUid() override { return AskText("getUid"); }
    void getCDKey(const std::string& cdkey) override { mJava.Call("getCDKey", cdkey); }
    void getCDKey(const std::string& cdkey, GiftCodeCallback callback) override;
    void getAdPage() override { mJava.Call("getAdPage"); }
    void showMailDialog() override { mJava.Call("showMailDialog"); }
    int getNeverReadMailNum() override { return mJava.Ask(0, "getNeverReadMailNum"); }
    std::string getHelp() override { return AskText("gethelpstr"); }
    std::string getAbout() override { return AskText("getaboutstr"); }
    void jumpToFBPage(const std::string& url) override { mJava.Call("jumpToFBPage", url); }
    void sendGameRequest(const std::string& message, IntCallback callback) override;
    void shareFackbook(BoolCallback result, const std::string& imagePath) override;
    void showActivityDialog() override { mJava.Call("showActivityDialog"); }
    void jumpToGP() override { mJava.Call("jumpToGP"); }
    void sendJoinGroupPageShow() override { mJava.Call("sendJoinGroupPageShow"); }
    bool isInstallFB() override { return mJava.Ask(false, "isInstallFB"); }
    void exitGame() override { mJava.Call("exitGame"); }
    void uploadRankScore(int score, TextCallback callback) override;
    void getRankData(TextCallback callback) override;
    // The fallback goes in twice: first as the result for Ask to use when Java gives none, then as
    // an argument for the Java method itself. Its C++ type also picks the type of the answer, so
    // the four getters must keep their exact parameter types.
    std::string getRemoteStringParam(const std::string& key, const std::string& fallback) override {
        return mJava.Ask(fallback, "getRemoteStringParam", key, fallback);
    }
    bool getRemoteBooleanParam(const std::string& key, bool fallback) override {
        return mJava.Ask(fallback, "getRemoteBooleanParam", key, fallback);
    }
    std::int64_t getRemoteLongParam(const std::string& key, std::int64_t fallback) override {
        return mJava.Ask(fallback, "getRemoteLongParam", key, fallback);
    }
    double getRemoteDoubleParam(const std::string& key, double fallback) override {
        return mJava.Ask(fallback, "getRemoteDoubleParam", key, fallback);
    }
    void getDynamicChargeConfig(DynamicChargeCallback callback) override;
    // The Java method takes a second text argument, which stays empty for an event without values.
    void sendFBEvent(const std::string& eventName) override { mJava.TryCall("sendFBEvent", eventName, ""); }
    void sendFBEvent(const std::string& eventName, const EventValues& values) override;
    // A single number goes to a Java method with a different name, not to an overload of
    // "sendFBEvent".
    void sendFBEvent(const std::string& eventName, double value) override {
        mJava.TryCall("sendFBValueEvent", eventName, value);
    }
    std::string getCountry() override { return mJava.TryAskText("getCountryCode"); }
    void showToast(const std::string& msg) override { mJava.TryCall("showToastT", msg); }
    void showTipsDialog(const std::string& msg) override { mJava.TryCall("showDialog", msg); }

private:
    // The std::string() passed first makes Ask return text.
    std::string AskText(const std::string& method) const { return mJava.Ask(std::string(), method); }

    SdkJavaClass mJava;
    /// The answer object that the SDK was started with.
    engine::Ref<SDKCallbackInf> callback;
};
