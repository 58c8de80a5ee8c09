/*
 * Runs rewarded videos from request to payout. SetControlWatchVideo checks the limit of the kind,
 * SetWatchVideo mutes the music and asks the SDK, OnVideoAnswer sorts the result, and the wrapped
 * callback then pays the reward and raises the saved count. Counts live both in the configs and in
 * the player's saved values, and the two are written together. The first frame with a validated
 * clock clears the daily ones if the day has changed. Interstitials and promotion icons take
 * shorter paths of their own.
 */
#include "game/offers/ADControl.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "engine/services/Web.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/delivery/audio/Music.h"
#include "game/sdk/QVNSDK.h"
#include "game/sdk/SDKInit.h"
#include "game/tools/UDataSupport.h"
#include "game/tools/UPanelManager.h"
#include "game/tools/sound/USoundManager.h"
#include "game/ui/bars/TipsManager.h"

namespace {

constexpr const char* kDateKey = "ADControl_DataTime";
constexpr const char* kServerTimeKey = "BeServerHasWatchTime";
constexpr const char* kFacebookKey = "BeHasFacebook";
constexpr const char* kDailyEntersKey = "EnterGameTimesDaily";
constexpr const char* kNoDate = "NULL";
constexpr float kEditorVideoSeconds = 3;
constexpr float kGrowthPerSpecialLevel = 0.1f;
// The kinds whose coin and diamond amounts SetVideoRewardByCoinAndDiamond may overwrite; the
// others keep their configured rewards.
constexpr WatchVideoType kServerPricedKinds[] = {WatchVideoType::免费钻石,     WatchVideoType::免费金币,
                                                 WatchVideoType::封面钻石,     WatchVideoType::主界面弹出视频,
                                                 WatchVideoType::商店免费钻石, WatchVideoType::商店免费金币,
                                                 WatchVideoType::插屏金币,     WatchVideoType::插屏钻石};

// The saved counts are found by this text alone, so changing the prefix or the way a kind is
// printed loses them.
std::string CountKey(WatchVideoType type) {
    return fmt::format("{0}_{1}_Time", ADControl::IOSControlSaving, type);
}

void Tip(const std::string& key) {
    TipsManager::ShowTips(engine::Localization::Get(key));
}

void SendSiteEvent(int site, const char* value) {
    // Value 1 marks a request. OnVideoAnswer follows with 2 for success, 3 for a skip, 4 for the
    // limit and 5 for other failures.
    QVNSDK::SendStreamEvent("AD_Log_Sit_" + std::to_string(site), value, false);
}

/// Special levels won from the first region up to the furthest unlocked one; a fully won region counts them all.
int SpecialLevelsWon() {
    const UserSelf::RegionList& regions = App::User()->Regions();
    int won = 0;
    for (int number = 0; number <= regions.Top()->Number(); ++number) {
        const LevelList& special = regions[number]->SpecialLevels();
        const bool all = special.IsAllCompleted() || TestController::Switches().beUnlockAllLevel;
        // Two finished regions with 5 special levels each and a third whose top special level has
        // number 2 make 12. The test switch counts every region in full.
        won += all ? special.Count() : special.Top()->Number();
    }
    return won;
}

}  // namespace

REGISTER_TYPE(ADControl);

void ADControl::WatchVideoConfig::Reflect(engine::Type<WatchVideoConfig>& type) {
    type.Field("watchVideo", &WatchVideoConfig::watchVideo)
        .Field("watchType", &WatchVideoConfig::watchType)
        .Field("MaxShowTimes", &WatchVideoConfig::MaxShowTimes)
        .Field("_weaponData", &WatchVideoConfig::_weaponData)
        .Field("beSoftMulByLevel", &WatchVideoConfig::beSoftMulByLevel)
        .Field("rewardItemDatas", &WatchVideoConfig::rewardItemDatas);
}

void ADControl::Reflect(engine::Type<ADControl>& type) {
    type.Field("watchVideoConfigs", &ADControl::watchVideoConfigs);
}

void ADControl::OnWake() {
    _instance = this;
    checkNextDay = true;
    // Dates are kept in one fixed form; anything unreadable counts as no date at all.
    const std::string stored = UPlayerUtils::GetString(kDateKey, kNoDate);
    _nextDateTime = engine::DateTime::TryParseRoundTrip(stored).value_or(engine::DateTime());
    for (WatchVideoConfig& config : watchVideoConfigs) config.saveShowTimes = GetWatchVideoSaveTimes(config.watchType);
}

void ADControl::OnFrame() {
    // Waits until the clock is validated, so an unconfirmed device date cannot trigger a reset.
    // After that the check runs once, until OnWake arms it again.
    if (!checkNextDay || !AppDateTime::Validated()) return;
    if (AppDateTime::UtcNow().DayOfYear() != _nextDateTime.DayOfYear()) ResetDaily();
    checkNextDay = false;
}

void ADControl::ResetDaily() {
    for (WatchVideoConfig& config : watchVideoConfigs) {
        // For a weapon the count is progress towards earning it, so it carries over from day to
        // day.
        if (config._weaponData) continue;
        config.saveShowTimes = 0;
        SetWatchVideoSaveTimes(config.watchType, 0);
    }
    // A new day gives the ad server's videos another chance.
    SetBeServerHasWatchTime(true);
    SetEnterGameTimesDaily(0);
    // The date is stored after the counters are cleared. If the steps above are cut short, the old
    // date remains and the reset runs again.
    _nextDateTime = AppDateTime::UtcNow();
    UPlayerUtils::Save(kDateKey, _nextDateTime.ToRoundTripString());
}

ADControl::WatchVideoConfig* ADControl::FindConfig(WatchVideoType type) {
    const auto found = std::find_if(watchVideoConfigs.begin(), watchVideoConfigs.end(),
                                    [type](const WatchVideoConfig& config) { return config.watchType == type; });
    // The pointer leads into the vector itself, so changes through it reach the stored config, and
    // it holds only while the vector is not resized. It is null for a kind that is not configured.
    return found == watchVideoConfigs.end() ? nullptr : &*found;
}

const ADControl::WatchVideoConfig* ADControl::GetWatchVideoConfig(WatchVideoType type) const {
    // The cast lets both lookups share one search. FindConfig changes nothing, and the result goes
    // out as const.
    return const_cast<ADControl*>(this)->FindConfig(type);
}

void ADControl::SetControlWatchVideo(WatchVideoType type, WatchVideoSite site, bool rewardTip,
                                     engine::Callback<bool> successBack, bool /*rewardPanel*/, bool beUserSelf) {
    if (!FindConfig(type)) {
        if (UPanelManager::Instance()) UPanelManager::Instance()->ShowTips("暂未配置视频");
        return;
    }
    const WatchVideoConfig& config = *FindConfig(type);
    // With a limit of 3, the fourth request is refused here. Neither this return nor the one above
    // calls successBack, so a caller must not wait for it.
    if (config.MaxShowTimes != -1 && config.saveShowTimes >= config.MaxShowTimes) return Tip("VideoWatchTimeEnough");
    // The reward is added before successBack runs, so the caller already sees the new items. Only
    // a success counts towards the limit. The config is looked up again by kind, because the
    // answer comes later and a reference kept from here could have gone stale.
    const engine::Callback<bool> inner{this, [this, type, rewardTip, successBack](bool result) {
                                           if (result) {
                                               AddWatchVideoReward(type);
                                               if (rewardTip) Tip("VideoWatchSuccess1");
                                               WatchVideoConfig& counted = *FindConfig(type);
                                               SetWatchVideoSaveTimes(type, ++counted.saveShowTimes);
                                           }
                                           if (successBack) successBack(result);
                                       }};
    _instance->SetWatchVideo(site, inner, beUserSelf);
}

void ADControl::SetWatchVideo(WatchVideoSite showSite, engine::Callback<bool> callBack, bool beUserSelf) {
    const int site = static_cast<int>(showSite);
    SendSiteEvent(site, "1");
    MuteMusic();
    // No ad is requested in the editor; a short wait stands for the video and then counts as a
    // success.
    if (engine::Device::Get().isEditor) {
        StartRoutine(EditorVideo(std::move(callBack), beUserSelf));
        return;
    }
    QVNSDK::ShowAdAndVideo(site,
                           {this, [this, site, callBack, beUserSelf](bool, PushType kind, AdPlayResultCode code, int) {
                                // The music returns on either kind of answer, but an answer of
                                // kind AD ends here and never reaches the callback.
                                RestoreMusic();
                                if (kind == PushType::AD) return;
                                OnVideoAnswer(site, callBack, beUserSelf, code);
                            }});
}

engine::Routine ADControl::EditorVideo(engine::Callback<bool> callBack, bool beUserSelf) {
    const engine::Ref<engine::SceneObject> wait = App::PayWait();
    if (wait) wait->SetActive(true);
    AWAIT(engine::RealSeconds(kEditorVideoSeconds));
    if (wait) wait->SetActive(false);
    RestoreMusic();
    Tip("VideoWatchSuccess");
    PayVideo(beUserSelf);
    if (callBack) callBack(true);
}

void ADControl::PayVideo(bool beUserSelf) {
    SDKInit::SendFBEventByVideo();
    UserAppraiseScoreManager::Instance()->UpdateUserScore(ScoreType::视频, 0, beUserSelf, true);
}

void ADControl::OnVideoAnswer(int site, engine::Callback<bool> callBack, bool beUserSelf, AdPlayResultCode code) {
    // Any answer other than the limit shows that the server still has videos and sets the flag
    // again. Once the limit clears it, CanGiftDiamondVideo refuses until another answer or the
    // daily reset restores it.
    SetBeServerHasWatchTime(code != AdPlayResultCode::上限);
    // A null tip or value leaves out that step; the callback hears false either way.
    const auto fail = [&](const char* tip, const char* value) {
        if (tip) Tip(tip);
        if (value) SendSiteEvent(site, value);
        if (callBack) callBack(false);
    };
    switch (code) {
        case AdPlayResultCode::成功:
            SendSiteEvent(site, "2");
            if (callBack) callBack(true);
            PayVideo(beUserSelf);
            return;
        // These two end quietly: no tip and no event, only false to the callback, so no reward is
        // paid.
        case AdPlayResultCode::VIP跳过:
        case AdPlayResultCode::CD: return fail(nullptr, nullptr);
        case AdPlayResultCode::上限: return fail("VideoWatchTimeEnough", "4");
        case AdPlayResultCode::跳过: return fail("VideoWatchSkip", "3");
        default: return fail("VideoWatchFail", "5");
    }
}

// The player's music setting is never written here, so a quit during a video or a second request cannot leave the
// music switched off for good.
void ADControl::MuteMusic() {
    // Remembers whether there was anything to silence. RestoreMusic does nothing when this is
    // false, so it must be set before the video starts.
    HasMusicOn = App::MusicEnabled();
    if (!HasMusicOn) return;
    USoundManager::PauseAll("");
    Framework::Music::SetMute(true);
    if (AudioManager::Instance()) AudioManager::Instance()->StopBGM();
}

void ADControl::RestoreMusic() {
    if (!HasMusicOn) return;
    USoundManager::ResumeAll("");
    // The setting is read afresh, so music that the player switched off in the meantime stays off.
    Framework::Music::SetMute(!App::MusicEnabled());
    if (AudioManager::Instance() && App::MusicEnabled()) AudioManager::Instance()->ResumeBgm();
}

// An interstitial touches neither the music nor the counts and pays nothing; the callback only
// learns whether it succeeded.
void ADControl::ShowAD(WatchVideoSite site, engine::Callback<bool> showBack) {
    const int number = static_cast<int>(site);
    // The tip is for positive site numbers, the interstitials, and does not replace the request,
    // which still goes out below.
    if (engine::Device::Get().isEditor && number > 0 && UPanelManager::Instance())
        UPanelManager::Instance()->ShowTips("插屏广告");
    QVNSDK::ShowAdAndVideo(number, {this, [showBack](bool, PushType, AdPlayResultCode code, int) {
                                        if (showBack) showBack(code == AdPlayResultCode::成功);
                                    }});
}

std::vector<LItemData> ADControl::GetWatchVideoReward(WatchVideoType type) const {
    const WatchVideoConfig* config = GetWatchVideoConfig(type);
    if (!config) return {};
    // Works on a copy. Scaling the config itself would multiply the coins again at each call.
    std::vector<LItemData> lines = config->rewardItemDatas;
    if (!config->beSoftMulByLevel) return lines;
    // Each special level won adds a tenth to the coins: 5 levels give a factor of 1.5, so 50 coins
    // become 75 and 25 become 37, as the fraction is dropped. Other items keep their count.
    const float factor = 1 + kGrowthPerSpecialLevel * static_cast<float>(SpecialLevelsWon());
    for (LItemData& line : lines) {
        if (line.id() == UConstants::COIN_ID) line = LItemData(line.itemId, static_cast<int>(line.count * factor));
    }
    return lines;
}

void ADControl::AddWatchVideoReward(WatchVideoType type) const {
    // Pays from the same calculation that callers can use for display, so the amounts agree as
    // long as progress and prices do not change in between.
    for (const LItemData& line : GetWatchVideoReward(type))
        UDataSupport::Instance()->AddItemCount(line.id(), line.count);
}

bool ADControl::CheckWatchVideoShowTimeOver(WatchVideoType type) const {
    // False does not promise a video: it is also the answer when the server has none left, when
    // the kind is not configured and when it has no limit.
    if (!BeServerHasWatchTime()) return false;
    const WatchVideoConfig* config = GetWatchVideoConfig(type);
    return config && config->MaxShowTimes != -1 && config->saveShowTimes >= config->MaxShowTimes;
}

// With beMax the result can be -1, meaning no limit; a kind that is not configured gives 0.
int ADControl::GetWatchVideoShowTime(WatchVideoType type, bool beMax) const {
    const WatchVideoConfig* config = GetWatchVideoConfig(type);
    if (!config) return 0;
    return beMax ? config->MaxShowTimes : config->saveShowTimes;
}

// Not a plain query: a yes sets the mission counter back to zero, so ask only when the offer will
// really be shown. The limit, the top payer grade and early progress in the first region rule it
// out before the counter is looked at.
bool ADControl::CanShowSuccessVideo(int /*levelIndex*/, UserScoreGrade grade) {
    if (CheckWatchVideoShowTimeOver(WatchVideoType::结算双倍金币)) return false;
    if (grade == UserScoreGrade::大额付费用户 || App::User()->Regions()[0]->NormalLevels().Top()->Number() <= 2)
        return false;
    if (grade == UserScoreGrade::纯广告用户 || grade == UserScoreGrade::广告_强弹用户) {
        enterGameTimesBySuccess = 0;
        return true;
    }
    // Medium payers wait for 5 missions, the remaining grades for 3. A refusal leaves the counter
    // running.
    const int threshold = grade == UserScoreGrade::中额付费用户 ? 5 : 3;
    if (enterGameTimesBySuccess < threshold) return false;
    enterGameTimesBySuccess = 0;
    return true;
}

// Like CanShowSuccessVideo, a yes uses up the counter. It starts at 10, so the first request of a
// counted grade can pass at once; after that the counter must reach 3 again.
bool ADControl::CanGiftDiamondVideo() {
    const UserScoreGrade grade = UserAppraiseScoreManager::Instance()->GetUserScoreGrade();
    if (!BeServerHasWatchTime() || grade == UserScoreGrade::大额付费用户 || grade == UserScoreGrade::中额付费用户)
        return false;
    if (grade == UserScoreGrade::广告_强弹用户) {
        enterGameTimes = 0;
        return true;
    }
    // Grades are listed one by one, so a newly added grade gets no gift until it is named here.
    const bool counted = grade == UserScoreGrade::默认付费用户 || grade == UserScoreGrade::小额付费用户 ||
                         grade == UserScoreGrade::纯广告用户 || grade == UserScoreGrade::IOS;
    if (!counted || enterGameTimes <= 2) return false;
    enterGameTimes = 0;
    return true;
}

void ADControl::SetVideoRewardByCoinAndDiamond(int videoCoin, int videoDiamond) {
    for (WatchVideoConfig& config : watchVideoConfigs) {
        if (std::find(std::begin(kServerPricedKinds), std::end(kServerPricedKinds), config.watchType) ==
            std::end(kServerPricedKinds))
            continue;
        for (LItemData& line : config.rewardItemDatas) {
            // An amount of -1 leaves the configured one in place. Only the configs in memory
            // change, and a kind with beSoftMulByLevel still has its new coin amount scaled when
            // the reward is worked out.
            if (line.id() == UConstants::COIN_ID && videoCoin != -1) line.count = videoCoin;
            if (line.id() == UConstants::DIAMOND_ID && videoDiamond != -1) line.count = videoDiamond;
        }
    }
}

int ADControl::GetWatchVideoSaveTimes(WatchVideoType type) {
    return UPlayerUtils::GetInt(CountKey(type));
}
void ADControl::SetWatchVideoSaveTimes(WatchVideoType type, int times) {
    UPlayerUtils::Save(CountKey(type), times);
}

bool ADControl::BeServerHasWatchTime() const {
    // With nothing stored yet, the default of 1 takes the server to have videos.
    return UPlayerUtils::GetInt(kServerTimeKey, 1) != 0;
}
void ADControl::SetBeServerHasWatchTime(bool value) {
    UPlayerUtils::SaveFlag(kServerTimeKey, value);
}
bool ADControl::BeHasFacebook() const {
    return UPlayerUtils::GetFlag(kFacebookKey);
}
void ADControl::SetBeHasFacebook(bool given) {
    UPlayerUtils::SaveFlag(kFacebookKey, given);
}
int ADControl::EnterGameTimesDaily() const {
    return UPlayerUtils::GetInt(kDailyEntersKey);
}
void ADControl::SetEnterGameTimesDaily(int value) {
    UPlayerUtils::Save(kDailyEntersKey, value);
}

void ADControl::GetGamePromotionData(int posId,
                                     engine::Callback<const GameShowData*, engine::Ref<engine::Texture>> showAction) {
    QVNSDK::GetGamePromotionData(true, posId, {this, [this, posId, showAction](const GameShowList& entries) {
                                                   // A missing list and an empty one are answered
                                                   // alike, with two nulls. Otherwise only the first
                                                   // entry is used.
                                                   if (!entries || entries->empty()) {
                                                       if (showAction) showAction(nullptr, nullptr);
                                                       return;
                                                   }
                                                   StartRoutine(ShowPromotion(posId, entries->front(), showAction));
                                               }});
}

// The entry is taken by value because the routine is suspended during the download, when the list
// it came from may be gone.
engine::Routine ADControl::ShowPromotion(
    int posId, GameShowData entry, engine::Callback<const GameShowData*, engine::Ref<engine::Texture>> showAction) {
    engine::Log::Info("下载icon地址 {}", entry.icon);
    engine::WebRequest request = engine::WebRequest::Get(entry.icon);
    AWAIT(request);
    engine::Ref<engine::Texture> icon;
    // A failed download or an unreadable image leaves the icon null. The callback still runs with
    // the entry, and the promotion is still logged as shown.
    if (request.Error().empty() && !request.Text().empty()) {
        try {
            icon = engine::Texture::Create(engine::Image::Decode(request.Text()), engine::Texture::Sampling::Flat);
        } catch (const std::exception& error) {
            engine::Log::Warning("Cannot read the promotion icon: {}", error.what());
        }
    }
    if (icon) engine::Log::Info("下载icon成功，展示icon");
    // The pointer leads to this routine's own copy, so a receiver that needs the entry later must
    // copy it during the call.
    if (showAction) showAction(&entry, icon);
    QVNSDK::SendGamePromotionLog(posId, entry.id);
}

void ADControl::ClickGamePromotionAD(const GameShowData& data, int id) {
    data.clickEvt(id);
}
