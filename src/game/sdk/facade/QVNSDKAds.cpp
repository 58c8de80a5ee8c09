/*
 * Offers videos, screen ads, banners, native ads and cross-promotion as free functions over the
 * push channel in the shared SDK state. Most calls go through the channel's arrow operator, while
 * ShowAdAndVideo and getVideoPosInfo are methods of the channel object itself. Questions that take
 * a callback are answered through it, and the others return their answer directly. The shorter
 * banner and native calls fill in defaults and end in the fullest form.
 */
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "game/sdk/QVNSDKState.h"
#include "game/tools/JsonText.h"

namespace QVNSDK {

void ShowAdAndVideo(int position, AdCallback callback) {
    State().push.ShowAdAndVideo(position, std::move(callback));
}

void checkIsVideoReady(BoolCallback callback) {
    State().push->isVideoReady(std::move(callback));
}

void checkIsScreenAdReady(int position, BoolCallback callback) {
    State().push->isAdReady(position, std::move(callback));
}

bool checkCanDisplayVideoEnter(int position) {
    return State().push->checkCanVideoShow(position);
}

std::vector<int> getVideoDisplayPosInfo() {
    std::vector<int> positions;
    // The channel describes the positions as the text of a JSON array. An entry that is not a
    // whole number is skipped and the order is kept, so entries 1, x and 3 give {1, 3}.
    for (const std::string& text : JsonText::ItemsOf(JsonText::ParseArray(State().push.getVideoPosInfo()))) {
        if (const auto position = engine::TryParseInt(text)) positions.push_back(*position);
    }
    return positions;
}

bool hasAdType(PushType type) {
    return State().push->hasAdType(type);
}

bool canPlayToday(int pos, PushType type) {
    return State().push->canPlayToday(pos, type);
}

void SetIsVIP(bool isVIP) {
    State().push->SetIsVIP(isVIP);
}

void ShowBanner(int position, BoolCallback callback) {
    // Without a side given, the banner goes to the bottom.
    ShowBanner(position, true, std::move(callback));
}

void ShowBanner(int position, bool bottom, BoolCallback callback) {
    // The colour is left empty here; a caller who wants one uses the overload below, to which the
    // other two lead.
    ShowBanner(position, "", bottom, std::move(callback));
}

void ShowBanner(int position, const std::string& bgColor_argb, bool bottom, BoolCallback callback) {
    State().push->ShowBanner(position, bgColor_argb, bottom, std::move(callback));
}

int GetBannerHeight() {
    return State().push->GetBannerHeight();
}

bool HasBannerShow() {
    return State().push->HasBannerShow();
}

void HideBanner() {
    State().push->HideBanner();
}

void ShowNative(int position, int xOfLeft, int yOfBottom, int sizeOfHeight, BoolCallback callback, int bgColor) {
    State().push->ShowNative(position, xOfLeft, yOfBottom, sizeOfHeight, std::move(callback), bgColor);
}

void ShowNativeHorizontalCenter(int position, int yOfBottom, int sizeOfHeight, BoolCallback callback, int bgColor) {
    // Takes the place of the left offset, so calling ShowNative with an xOfLeft of -1 does exactly
    // the same. A real offset must not be -1.
    constexpr int kCentred = -1;
    ShowNative(position, kCentred, yOfBottom, sizeOfHeight, std::move(callback), bgColor);
}

void HideNative() {
    State().push->HideNative();
}

bool canShowMoreGame() {
    return State().push->canShowMoreGame();
}

void startMoreGame() {
    State().push->startMoreGame();
}

void GetGamePromotionData(bool isOnlyForOne, int positioin, PromotionCallback callback) {
    // Only a trace of the call, although written at error level.
    engine::Log::Error("GetGamePromotionData");
    State().push->GetGamePromotionData(isOnlyForOne, positioin, std::move(callback));
}

void SendGamePromotionLog(int position, int adId) {
    State().push->SendGamePromotionLog(position, adId);
}

void CallPushEvent(const GameShowData& data, int position) {
    State().push->CallPushEvent(data, position);
}

}  // namespace QVNSDK
