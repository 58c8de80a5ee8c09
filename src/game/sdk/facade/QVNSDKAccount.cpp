/*
 * Offers the account, sharing, push and rank features as free functions over the user channel in
 * the shared SDK state. Most calls go through the channel's arrow operator; scheduling and
 * deleting pushes use the channel object's own methods. Callbacks are handed on to the channel,
 * which reports the result.
 */
#include "engine/core/Log.h"
#include "game/sdk/QVNSDKState.h"

namespace QVNSDK {

void showComplaintDialog() {
    State().user->showActivityDialog();
}

void jumpToGP() {
    State().user->jumpToGP();
}

void ExitGame() {
    State().user->exitGame();
}

void uploadRankScore(int score, TextCallback callback) {
    State().user->uploadRankScore(score, std::move(callback));
}

void getRankData(TextCallback callback) {
    State().user->getRankData(std::move(callback));
}

void ShareFacebook(BoolCallback callback, const std::string& imagePath) {
    State().user->shareFackbook(std::move(callback), imagePath);
}

void ShareFacebookDynmic(BoolCallback callback) {
    // The image path argument carries the word "dynmic" here, not a path, so its spelling must
    // stay as it is.
    ShareFacebook(std::move(callback), "dynmic");
}

void jumpToFBPage(const std::string& url) {
    State().user->jumpToFBPage(url);
}

void sendGameRequest(const std::string& message, IntCallback callback) {
    State().user->sendGameRequest(message, std::move(callback));
}

bool isInstallFB() {
    return State().user->isInstallFB();
}

void sendJoinGroupPageShowLog() {
    State().user->sendJoinGroupPageShow();
}

void getDynamicChargeConfig(DynamicChargeCallback callback) {
    State().user->getDynamicChargeConfig(std::move(callback));
}

std::string getCountryCode() {
    return State().user->getCountry();
}

void showToast(const std::string& message) {
    // Written at error level although a toast is no failure.
    engine::Log::Error("ShowToast: {}, User", message);
    State().user->showToast(message);
}

void sendPushDelay(const std::string& title, const std::string& message, int delayInSeconds, IntCallback callback) {
    // The delay becomes a fixed time at the moment of the call: 90 seconds asked for at 10:00:00
    // gives 10:01:30.
    sendPushAtTime(title, message, engine::DateTime::Now().AddSeconds(delayInSeconds), std::move(callback));
}

void sendPushAtTime(const std::string& title, const std::string& message, engine::DateTime time, IntCallback callback) {
    State().user.sendPushAtTime(title, message, time, callback);
}

void delPush(int id, IntCallback callback) {
    // The channel takes ids as text, so one id is sent in the same form as a list of one.
    State().user.delPush(std::to_string(id), callback);
}

void delPush(const std::vector<int>& ids, IntCallback callback) {
    // With nothing to delete, the callback gets 0 at once and the channel is not called.
    if (ids.empty()) return callback(0);
    // Ids 3, 7 and 12 go out as "3,7,12" in a single request.
    State().user.delPush(fmt::format("{}", fmt::join(ids, ",")), callback);
}

}  // namespace QVNSDK
