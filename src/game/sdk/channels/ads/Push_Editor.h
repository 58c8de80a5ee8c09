/*
 * Answers ad requests without an ad service, calling back before the method returns, so callers
 * must be ready for an answer during their own call. Banners never show and have height 0. The app
 * wall is offered, but starting it does nothing, because startMoreGame keeps its empty base
 * version.
 */
#pragma once

#include "game/sdk/channels/ads/IPush.h"

/// In the editor every ad is ready and succeeds at once.
class Push_Editor : public QVNSDKPUSH::IPush {
public:
    void ShowAdAndVideo(int position, AdCallback callback) override {
        callback(true, position < 0 ? PushType::Video : PushType::AD, AdPlayResultCode::成功, 0);
    }
    int GetBannerHeight() override { return 0; }
    bool hasAdType(PushType) override { return true; }
    bool canPlayToday(int, PushType) override { return true; }
    void isVideoReady(BoolCallback callback) override { callback(true); }
    void isAdReady(int, BoolCallback callback) override { callback(true); }
    bool HasBannerShow() override { return false; }
    bool canShowMoreGame() override { return true; }
    std::string getVideoPosInfo() override { return ""; }
};
