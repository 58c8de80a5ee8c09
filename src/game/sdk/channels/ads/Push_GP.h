/*
 * Maps the ad interface onto Java calls, with short queries answered in place and callback
 * requests handled by answer objects. Access runs through Java(), which loads the class when first
 * needed, so there is no separate start-up call to make. Queries pass a fallback chosen so that a
 * missing answer means no ad, no banner and no app wall.
 */
#pragma once

#include "game/sdk/channels/SdkJavaClass.h"
#include "game/sdk/channels/ads/IPush.h"

/// Ads and promotion through the Java class "ad.AdSDKApi".
class Push_GP : public QVNSDKPUSH::IPush {
public:
    void GetGamePromotionData(bool isOnlyOne, int positioin, PromotionCallback callback) override;
    void SendGamePromotionLog(int position, int adId) override {
        // The id travels as text here, but as a number in CallPushEvent.
        Java().Call("SendGamePromotionLog", position, std::to_string(adId));
    }
    void CallPushEvent(const GameShowData& data, int position) override {
        Java().Call("CallPushEvent", data.id, position);
    }
    void SetIsVIP(bool isVIP) override { Java().Call("SetIsVip", isVIP); }
    void ShowAdAndVideo(int position, AdCallback callback) override;
    void ShowBanner(int position, const std::string& bgColor_argb, bool bottom, BoolCallback callback) override;
    int GetBannerHeight() override { return Java().Ask(0, "getBannerHeight"); }
    // Java gets the enum's number, for example 1 for Video and 3 for QVNWall, so those values must
    // not change on one side alone.
    bool hasAdType(PushType type) override { return Java().Ask(false, "hasAdType", static_cast<int>(type)); }
    bool canPlayToday(int pos, PushType type) override {
        // Java answers the opposite question, whether the limit is reached. The fallback true
        // therefore means that the ad may not play.
        return !Java().Ask(true, "isLimit", pos, static_cast<int>(type));
    }
    void isVideoReady(BoolCallback callback) override;
    void isAdReady(int position, BoolCallback callback) override;
    void ShowNative(int position, int x, int y, int height, BoolCallback callback, int bgColor) override;
    void HideNative() override { Java().Call("HideNative", false); }
    void HideBanner() override { Java().Call("HideBanner"); }
    bool HasBannerShow() override { return Java().Ask(false, "HasBannerShow"); }
    bool canShowMoreGame() override { return Java().Ask(false, "canAppWallShow"); }
    void startMoreGame() override { Java().Call("showAppWall"); }
    std::string getVideoPosInfo() override { return Java().TryAskText("getVideoPosInfo"); }

private:
    const SdkJavaClass& Java();

    // Use it through Java(), since it is not loaded until then.
    SdkJavaClass _mJava;
};
