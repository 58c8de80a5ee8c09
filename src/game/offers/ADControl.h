#pragma once

#include "engine/scene/Component.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/items/LItemData.h"
#include "game/offers/UserAppraiseScoreManager.h"

enum class WatchVideoType { 结算双倍金币 = 2, 封面钻石 = 3 };
enum class WatchVideoSite { None = -1, 成功结算 = -4, 强弹插屏 = 28 };

/// Rewarded videos and interstitials.
// TODO(#13)
class ADControl : public engine::Component {
public:
    static engine::Ref<ADControl> instance() { return engine::FindComponent<ADControl>(); }

    int enterGameTimes = 0;
    int enterGameTimesBySuccess = 0;
    float startLevelTimes = 0;

    int EnterGameTimesDaily() const { return 0; }
    void SetEnterGameTimesDaily(int) {}
    void SetVideoRewardByCoinAndDiamond(int /*videoCoin*/, int /*videoDiamond*/) {}
    bool BeServerHasWatchTime() const { return false; }
    bool CanShowSuccessVideo(int /*levelIndex*/, UserScoreGrade) { return false; }
    void SetControlWatchVideo(WatchVideoType, WatchVideoSite, bool /*rewardTip*/,
                              engine::Callback<bool> /*successBack*/, bool /*rewardPanel*/, bool /*beUserSelf*/) {}
    std::vector<LItemData> GetWatchVideoReward(WatchVideoType) const { return {}; }
    bool BeHasFacebook() const { return UPlayerUtils::GetFlag("BeHasFacebook"); }
    void SetBeHasFacebook(bool given) { UPlayerUtils::SaveFlag("BeHasFacebook", given); }
    void SetWatchVideo(WatchVideoSite, engine::Callback<bool>, bool /*beUserSelf*/) {}
    void ShowAD(WatchVideoSite, engine::Callback<bool>) {}
};
