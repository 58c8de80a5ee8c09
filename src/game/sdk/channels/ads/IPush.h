#pragma once

#include "game/sdk/channels/ads/AdRecords.h"

namespace QVNSDKPUSH {

/// The ads and promotion service of one platform. What a back end does not override does nothing.
/// A negative position is a rewarded-video site, any other an interstitial site.
class IPush {
public:
    virtual ~IPush() = default;

    /// Says in the log that this platform's back end lacks the operation.
    static void printNotImpl(std::string_view method);

    virtual void GetGamePromotionData(bool /*isOnlyOne*/, int /*positioin*/, PromotionCallback /*callback*/) {}
    virtual void SendGamePromotionLog(int /*position*/, int /*adId*/) {}
    virtual void CallPushEvent(const GameShowData& /*data*/, int /*position*/) {}
    virtual void SetIsVIP(bool /*isVIP*/) {}
    virtual void ShowAdAndVideo(int position, AdCallback callback) = 0;
    virtual void ShowBanner(int /*position*/, const std::string& /*bgColor_argb*/, bool /*bottom*/,
                            BoolCallback /*callback*/) {}
    virtual int GetBannerHeight() = 0;
    virtual bool hasAdType(PushType type) = 0;
    virtual bool canPlayToday(int pos, PushType type) = 0;
    virtual void isVideoReady(BoolCallback callback) = 0;
    virtual void isAdReady(int position, BoolCallback callback) = 0;
    virtual void ShowNative(int /*position*/, int /*x*/, int /*y*/, int /*height*/, BoolCallback /*callback*/,
                            int /*bgColor*/) {}
    virtual void HideNative() {}
    virtual void HideBanner() {}
    virtual bool HasBannerShow() = 0;
    virtual bool canShowMoreGame() = 0;
    virtual void startMoreGame() {}
    virtual bool checkCanVideoShow(int /*position*/) { return true; }
    virtual std::string getVideoPosInfo() = 0;

    /// Nothing unless the text is a JSON array; elements that are no entries are skipped.
    static GameShowList Parse(const std::string& data);
};

}  // namespace QVNSDKPUSH
