/*
 * Sends ad requests to Java and routes the answers back to C++ callbacks. Since Java cannot hold a
 * C++ callback, each asynchronous request creates a named answer object and passes its name along.
 * A full-screen ad uses its object once, while banner and native ads keep theirs for repeated
 * answers. If the Java class is not loaded, these requests report failure at once and create no
 * object.
 */
#include "game/sdk/channels/ads/Push_GP.h"

#include "game/sdk/answers/AnswerObjects.h"
#include "game/sdk/channels/ads/QzvAdResultCallback.h"

namespace {

/// For a banner or native ad, which may answer many times. Gives the name of the answer object.
std::string AwaitLastingAd(const std::string& prefix, BoolCallback callback) {
    const auto answer = CreateAnswerObject<QzvAdResultCallback>(prefix + AnswerTicks());
    // The answer object owns the subscription. The handler passes on the result alone and leaves
    // the object alive for later answers.
    answer->OnResultEvt = {answer, [callback](bool result, PushType, AdPlayResultCode, float) { callback(result); }};
    return answer->Object().Name();
}

std::string AwaitReadiness(const std::string& prefix, BoolCallback callback) {
    // Only the exact text "1" means ready.
    return OnStringResult::Create(prefix + AnswerTicks(),
                                  {engine::NoOwner, [callback](const std::string& data) { callback(data == "1"); }});
}

}  // namespace

const SdkJavaClass& Push_GP::Java() {
    // Loads on first use, and tries again at the next request if the load did not succeed.
    if (!_mJava) _mJava.Load("ad.AdSDKApi");
    return _mJava;
}

void Push_GP::GetGamePromotionData(bool isOnlyOne, int positioin, PromotionCallback callback) {
    callback(Parse(Java().Ask(std::string(), "GetPushDataJson", isOnlyOne, positioin)));
}

void Push_GP::ShowAdAndVideo(int position, AdCallback callback) {
    // No answer can tell the ad type here, so it follows from the site: position -2 reports Video,
    // position 5 reports AD.
    if (!Java()) return callback(false, position < 0 ? PushType::Video : PushType::AD, AdPlayResultCode::未知, 0);
    const auto answer = CreateAnswerObject<QzvAdResultCallback>("AdCallback_" + AnswerTicks());
    answer->OnResultEvt = {answer, [answer, callback](bool result, PushType type, AdPlayResultCode code, float value) {
                               engine::DestroyNow(answer);
                               // The type comes from Java's answer, not from the position. The
                               // amount loses its fraction, so 30.7 becomes 30.
                               callback(result, type, code, engine::TruncateToInt(value));
                           }};
    Java().Call("ShowWithCallbackName", position, answer->Object().Name());
}

void Push_GP::ShowBanner(int position, const std::string& bgColor_argb, bool bottom, BoolCallback callback) {
    if (!Java()) return callback(false);
    Java().Call("ShowBanner", position, bgColor_argb, bottom, AwaitLastingAd("BannerCallback_", callback));
}

void Push_GP::ShowNative(int position, int x, int y, int height, BoolCallback callback, int bgColor) {
    if (!Java()) return callback(false);
    // The Java order differs from the C++ one: position comes after the colour, just before the
    // answer object's name.
    Java().Call("ShowNative", x, y, height, bgColor, position, AwaitLastingAd("NativeCallback_", callback));
}

void Push_GP::isVideoReady(BoolCallback callback) {
    if (!Java()) return callback(false);
    // If the call itself fails, the video counts as ready. A class that is not loaded counts as
    // not ready.
    if (!Java().TryCall("isVideoReadyT", AwaitReadiness("isVideoReady__", callback))) callback(true);
}

void Push_GP::isAdReady(int position, BoolCallback callback) {
    if (!Java()) return callback(false);
    if (!Java().TryCall("isAdReadyT", position, AwaitReadiness("isAdReady___", callback))) callback(true);
}
