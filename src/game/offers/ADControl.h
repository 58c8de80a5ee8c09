#pragma once

#include "engine/scene/Component.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/items/LItemData.h"
#include "game/offers/UserAppraiseScoreManager.h"

struct GameShowData;
class WeaponData;
namespace engine {
class Texture;
}

enum class WatchVideoType {
    免费钻石,
    免费金币,
    结算双倍金币,
    封面钻石,
    补充能量,
    主界面弹出视频,
    武器_SSG_69,
    武器_FlintLock,
    商店免费钻石 = 9,
    商店免费金币,
    插屏金币,
    插屏钻石
};
enum class WatchVideoSite {
    None = -1,
    关卡地图 = -2,
    能量不足 = -3,
    成功结算 = -4,
    缺少金币弹窗 = -6,
    缺少钻石弹窗 = -7,
    商店金币分页 = -8,
    商店钻石分页 = -9,
    强弹视频 = -15,
    无限体力 = -17,
    强弹插屏 = 28
};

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
    /// What a kind of video pays; a weapon for the weapon kinds.
    struct WatchVideoConfig {
        engine::Ref<WeaponData> weapon;
    };
    const WatchVideoConfig* GetWatchVideoConfig(WatchVideoType) const { return nullptr; }
    bool BeHasFacebook() const { return UPlayerUtils::GetFlag("BeHasFacebook"); }
    void SetBeHasFacebook(bool given) { UPlayerUtils::SaveFlag("BeHasFacebook", given); }
    void SetWatchVideo(WatchVideoSite, engine::Callback<bool>, bool /*beUserSelf*/) {}
    void AddWatchVideoReward(WatchVideoType) {}
    void GetGamePromotionData(int /*site*/, engine::Callback<const GameShowData*, engine::Ref<engine::Texture>>) {}
    void ClickGamePromotionAD(const GameShowData&, int /*site*/) {}
    void ShowAD(WatchVideoSite, engine::Callback<bool>) {}
};
