/*
 * Forwards account requests to the publisher's Java class and routes its answers back into
 * callbacks. A request with a callback first sets up a receiver, then gives Java the name of the
 * object or method to answer to. Some receivers are created for the request; others are slots on
 * the shared SDKLinkUI. Until doInit has loaded the class, or if it is missing, those requests are
 * answered at once with a failure value.
 */
#include "game/sdk/channels/account/User_GP.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/Screen.h"
#include "game/sdk/QVNSDKState.h"
#include "game/sdk/answers/AnswerObjects.h"
#include "game/sdk/answers/SDKCallbackInf.h"
#include "game/sdk/answers/SDKLinkUI.h"

void User_GP::doInit(SDKCallbackInf& inf) {
    callback = &inf;
    // Must come before initAPI below, since calls without a loaded class do nothing.
    mJava.Load("account.DARUD");
    inf.callback = QVNSDK::State().mInf;
    // A square screen counts as portrait: 1920 by 1080 gives true, 1080 by 1080 gives false.
    const bool isHorizontal = engine::Screen::Height() < engine::Screen::Width();
    engine::Log::Error("width={}", engine::Screen::Width());
    engine::Log::Error("height={}", engine::Screen::Height());
    engine::Log::Error("isHorizontal={}", engine::ToText(isHorizontal));
    const engine::JavaHandle getter = std::make_shared<SDKGetterInf>();
    // Java gets the receiver's object name, so the object must keep that name for answers to find
    // it.
    mJava.Call("initAPI", engine::JavaBridge::Get().CurrentActivity(), isHorizontal, getter, inf.Object().Name());
}

void User_GP::updateUserInfo(const std::string& nickname, const std::string& phone) {
    // Calls the callback directly because updateUserInfoResultCallback would take an empty text
    // for success.
    if (!mJava) return mUpdateNicknameCallback(false, "");
    // Java is told the method "OnResult" but no object, so the receiver is put on SDKLinkUI's
    // object instead of one of its own. It has to be there before the call.
    SDKLinkUI::Instance()->Object().AddComponent<OnStringResult>()->callback = {this,
                                                                                &User_GP::updateUserInfoResultCallback};
    // The Java method takes the phone before the nickname, the reverse of this one.
    mJava.Call("updateUserInfo", phone, nickname, "OnResult");
}

void User_GP::getCDKey(const std::string& cdkey, GiftCodeCallback callback) {
    if (!mJava) return callback("", {});
    const auto onAnswer = [callback](const std::string& data) { callCDKeyCallback(data, callback); };
    // AnswerTicks() becomes part of the receiver's name, and Create returns the name that Java is
    // to answer to.
    mJava.Call("getCDKeyWithCallback", cdkey,
               OnStringResult::Create("SDK_CDKEY_RESULT__" + AnswerTicks(), {this, onAnswer}));
}

void User_GP::sendGameRequest(const std::string& message, IntCallback callback) {
    if (!mJava) return callback(-1);
    // "12" is passed on as 12; a text that is no integer gives -1, the same as a missing class.
    const auto onAnswer = [callback](const std::string& data) { callback(engine::TryParseInt(data).value_or(-1)); };
    mJava.Call("sendGameRequest", OnStringResult::Create("App_Request_Facebook_Callback_", {this, onAnswer}), message);
}

void User_GP::shareFackbook(BoolCallback result, const std::string& imagePath) {
    if (!mJava) return result(false);
    const auto answer = CreateAnswerObject<OnShareResult>("Share_Facebook_Callback_");
    // Set before the Java call, so that the receiver is complete when the result arrives.
    answer->callback = std::move(result);
    mJava.Call("shareFBWithCallback", answer->Object().Name(), false, imagePath);
}

void User_GP::uploadRankScore(int score, TextCallback callback) {
    if (!mJava) return callback("");
    // SDKLinkUI has one slot for this: a second upload before the first answer replaces the
    // earlier callback, which is then not called.
    SDKLinkUI::Instance()->uploadRankCB = std::move(callback);
    mJava.Call("uploadRankScoreT", score, "OnUploadRankScoreResultReceiver");
}

void User_GP::getRankData(TextCallback callback) {
    if (!mJava) return callback("");
    // A single slot as well, separate from the one for uploads, so the two requests can be pending
    // together.
    SDKLinkUI::Instance()->getRanksDataCB = std::move(callback);
    mJava.Call("getRanksDataT", "OnGetRankDataResultReceiver");
}

void User_GP::getDynamicChargeConfig(DynamicChargeCallback callback) {
    if (!mJava) return callback(std::nullopt);
    const auto onAnswer = [callback](const std::string& data) { callback(parseDynamicChargeInfo(data)); };
    // Without a callback no receiver is created and Java gets an empty name, but the request is
    // still made.
    const std::string receiver =
        callback ? OnStringResult::Create("getDynamicChargeConfig_Result_" + AnswerTicks(), {this, onAnswer}) : "";
    mJava.Call("getDynamicChargeConfig", receiver);
}

void User_GP::sendFBEvent(const std::string& eventName, const EventValues& values) {
    // Java receives the values as one JSON object in text form. TryCall's result is dropped, so an
    // event that fails with a Java exception is lost without disturbing the game.
    mJava.TryCall("sendFBEvent", eventName, engine::Json(engine::Json::Object(values.begin(), values.end())).Dump());
}
