#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/content/items/LItemData.h"
#include "game/offers/UserAppraiseScoreManager.h"

struct GameShowData;
class WeaponData;
namespace engine {
class Texture;
}
enum class AdPlayResultCode;
enum class PushType;

NAMED_ENUM(WatchVideoType, 免费钻石, 免费金币, 结算双倍金币, 封面钻石, 补充能量, 主界面弹出视频, 武器_SSG_69,
           武器_FlintLock, 好评奖励, 商店免费钻石, 商店免费金币, 插屏金币, 插屏钻石, 补充能量PVP);
/// Where an ad is asked for: rewarded videos have negative numbers, interstitials positive ones.
NAMED_ENUM(WatchVideoSite, None = 0, 封面 = -1, 关卡地图 = -2, 能量不足 = -3, 成功结算 = -4, 主界面弹出视频 = -5,
           缺少金币弹窗 = -6, 缺少钻石弹窗 = -7, 商店金币分页 = -8, 商店钻石分页 = -9, 免费武器界面 = -10,
           强弹视频 = -15, 武器试用 = -16, 无限体力 = -17, 强弹插屏 = 28);

/// The one way the game plays rewarded videos and interstitials: limits per kind of video, rewards, the music around
/// a video, and what the outcome tells the payer score.
class ADControl : public engine::Component {
public:
    /// One kind of rewarded video, with its daily limit (or, for a weapon, the videos that earn it) and its reward.
    struct WatchVideoConfig {
        static void Reflect(engine::Type<WatchVideoConfig>& type);

        std::string watchVideo;
        WatchVideoType watchType = WatchVideoType::免费钻石;
        /// -1 for no limit.
        int MaxShowTimes = -1;
        engine::Ref<WeaponData> _weaponData;
        bool beSoftMulByLevel = false;
        std::vector<LItemData> rewardItemDatas;
        int saveShowTimes = 0;
    };

    static constexpr const char* IOSControlSaving = "ADControlSaving";
    /// Music was on when the current video started.
    static inline bool HasMusicOn = false;

    static void Reflect(engine::Type<ADControl>& type);
    static engine::Ref<ADControl> instance() { return _instance; }

    /// Missions started since the last hub video gift.
    int enterGameTimes = 10;
    /// Missions started since the last double-coins offer.
    int enterGameTimesBySuccess = 0;
    /// Real time at the start of the current mission.
    double startLevelTimes = 0;

    void SetControlWatchVideo(WatchVideoType type, WatchVideoSite site, bool rewardTip,
                              engine::Callback<bool> successBack, bool rewardPanel, bool beUserSelf);
    void SetWatchVideo(WatchVideoSite showSite, engine::Callback<bool> callBack, bool beUserSelf);
    void ShowAD(WatchVideoSite site, engine::Callback<bool> showBack);

    const WatchVideoConfig* GetWatchVideoConfig(WatchVideoType type) const;
    std::vector<LItemData> GetWatchVideoReward(WatchVideoType type) const;
    void AddWatchVideoReward(WatchVideoType type) const;
    bool CheckWatchVideoShowTimeOver(WatchVideoType type) const;
    int GetWatchVideoShowTime(WatchVideoType type, bool beMax) const;
    bool CanShowSuccessVideo(int levelIndex, UserScoreGrade grade);
    bool CanGiftDiamondVideo();
    void SetVideoRewardByCoinAndDiamond(int videoCoin, int videoDiamond);
    static int GetWatchVideoSaveTimes(WatchVideoType type);
    static void SetWatchVideoSaveTimes(WatchVideoType type, int times);

    bool BeServerHasWatchTime() const;
    void SetBeServerHasWatchTime(bool value);
    bool BeHasFacebook() const;
    void SetBeHasFacebook(bool given);
    int EnterGameTimesDaily() const;
    void SetEnterGameTimesDaily(int value);

    void GetGamePromotionData(int posId,
                              engine::Callback<const GameShowData*, engine::Ref<engine::Texture>> showAction);
    void ClickGamePromotionAD(const GameShowData& data, int id);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    WatchVideoConfig* FindConfig(WatchVideoType type);
    void ResetDaily();
    void OnVideoAnswer(int site, engine::Callback<bool> callBack, bool beUserSelf, AdPlayResultCode code);
    void PayVideo(bool beUserSelf);
    engine::Routine EditorVideo(engine::Callback<bool> callBack, bool beUserSelf);
    engine::Routine ShowPromotion(int posId, GameShowData entry,
                                  engine::Callback<const GameShowData*, engine::Ref<engine::Texture>> showAction);
    static void MuteMusic();
    static void RestoreMusic();

    static inline engine::Ref<ADControl> _instance;

    std::vector<WatchVideoConfig> watchVideoConfigs;
    engine::DateTime _nextDateTime;
    bool checkNextDay = false;
};
