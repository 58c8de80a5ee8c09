#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

enum class StoreCurrency;
class StoreItemPackData;

NAMED_ENUM(APP_Version, 广告版本, 纯计费版本, 国内Android, IOS, 国内android_投放);
NAMED_ENUM(UserScoreGrade, 大额付费用户, 中额付费用户, 默认付费用户, 小额付费用户, 纯广告用户, 广告_强弹用户, 强弹用户,
           纯计费用户 = 100, IOS = 101);
NAMED_ENUM(ScoreType, 视频, 计费点, 枪械折扣, 每日登陆, 能量购买, 插屏);

/// How many points one offer outcome is worth. Subtractions are authored as positive numbers.
struct ScoreConfig {
    static void Reflect(engine::Type<ScoreConfig>& type);

    std::string _string;
    ScoreType _scoreType = ScoreType::视频;
    /// Compared only for real-money outcomes, where it is the purchase's charge id.
    int _scoreSite = 0;
    int _addScoreByPassive = 0;
    int _subScoreByPassive = 0;
    int _addScoreBySelf = 0;
    int _subScoreBySelf = 0;
};

/// A band of scores that makes one payer segment, with its limits on interstitials after a result.
struct UserScoreGradeConfig {
    static void Reflect(engine::Type<UserScoreGradeConfig>& type);

    bool Contains(int score) const { return score >= MinScore && (MaxScore == -1 || score <= MaxScore); }

    UserScoreGrade _scoreGrade = UserScoreGrade::默认付费用户;
    int MinScore = 0;
    /// -1 for no upper bound.
    int MaxScore = -1;
    int SettltShowADMaxTime = 0;
    int SettltShowADIntervalLevel = 0;
};

/// The edition of the game, the payer score and segment that pace its offers, and the pacing rules that hang on them:
/// the interstitial after a result, the hub discount gifts, the region push gifts and the currency-shortage ladder.
class UserAppraiseScoreManager : public engine::Component {
public:
    struct AppVersionConfig {
        static void Reflect(engine::Type<AppVersionConfig>& type);

        APP_Version _appVersion = APP_Version::IOS;
        std::string appId, versionCode, versionName;
    };

    static constexpr const char* SavingUserScore = "UserAppraise_UserScore";
    static constexpr const char* SAVE_DiscountGiftBuyData = "SAVE_DiscountGiftBuyData";

    /// Missions started since the last interstitial after a result.
    static inline int enterLevelTimeBySettltShowAD = 10;
    /// Missions started since the last hub discount gift.
    static inline int DiscountGiftPopByEnterGameTime = 5;
    /// Hub discount gifts popped in this run.
    static inline int DiscountGiftPopTimes = 0;

    static void Reflect(engine::Type<UserAppraiseScoreManager>& type);

    static engine::Ref<UserAppraiseScoreManager> Instance() { return _instance; }
    static APP_Version Edition() { return _instance ? _instance->_appVersion : APP_Version::IOS; }
    static bool IsDomesticAndroid() {
        return Edition() == APP_Version::国内Android || Edition() == APP_Version::国内android_投放;
    }

    UserScoreGrade GetUserScoreGrade() const;
    void UpdateUserScore(ScoreType type, int scoreSite, bool beSelf, bool beSuccess);
    const ScoreConfig* GetScoreConfig(ScoreType type, int scoreSite) const;
    void UpdateUserScoreGrade();
    int GetUserMinScore() const;
    void ReadUserScore();
    void SaveUserScore() const;
    void SetServerBaseScore(int num);
    int UserBaseScore() const { return _authoredUserBaseScore; }
    int UserScore() const { return userScore; }

    bool BeHasBuyPayment() const;
    void SetBeHasBuyPayment(bool value);
    bool beHasSetBaseScore() const;
    void SetbeHasSetBaseScore(bool value);
    bool BeFirstEnterGame() const;
    void SetBeFirstEnterGame(bool value);
    int SavingDailyByYear() const;
    void SetSavingDailyByYear(int day);
    bool BeHasSmallPaymentUserBuy() const;
    void SetBeHasSmallPaymentUserBuy(bool value);

    // The interstitial after a mission result.
    bool ShowADBySettlt();
    int ShowTimeBySettltShowAD() const;
    void SetShowTimeBySettltShowAD(int value);

    // The discount gifts of the hub: 0 none, 1 diamonds, 2 coins, 3 the video bonus.
    int CheckPopGiftSoftOrHard() const;
    engine::Ref<StoreItemPackData> GetPopGiftStoreItemPackData(bool hard);
    bool CheckDisountGiftBuy(const std::string& uniqueId);
    void SetBuyGiftSoftOrHard(const std::string& uniqueId);
    bool HasByHardDiscountGiftInHub() const;
    void SetHasByHardDiscountGiftInHub(bool value);
    bool HasBySoftDiscountGiftInHub() const;
    void SetHasBySoftDiscountGiftInHub(bool value);

    // The push gifts at fixed levels of the first regions.
    bool CheckPushGiftByUserPaymentInRegion(int regionI, int levelI) const;
    void SetPushGiftByUserPaymentInRegion(int regionI, int levelI);

    // The ladder of offers for a player who lacks currency.
    void SetBuyMonty(StoreCurrency currency, int costNum, engine::Callback<bool> result);
    int BuyMoneyType() const;
    void SetBuyMoneyType(int value);
    bool BeBuyMoneySuccess() const;
    void SetBeBuyMoneySuccess(bool value);
    int WatchVideoByBuyMoney() const;
    void SetWatchVideoByBuyMoney(int value);

protected:
    void OnWake() override;

private:
    void LogScore(int change, int scoreSite, bool beSelf, bool beSuccess) const;
    void OpenLadderStepOne(StoreCurrency currency, int costNum, bool monthly, engine::Callback<bool> result);
    void OpenLadderStepZero(StoreCurrency currency, int costNum, bool monthly, engine::Callback<bool> result);
    void OnLadderVideo(bool watched, int last);

    static inline engine::Ref<UserAppraiseScoreManager> _instance;

    bool beShowLog = false;
    APP_Version _appVersion = APP_Version::IOS;
    int _authoredUserBaseScore = 0;
    int BillingUserMinScore = 0;
    std::vector<ScoreConfig> userScoreConfigs;
    std::vector<UserScoreGradeConfig> userScoreGradeConfigs;
    std::vector<AppVersionConfig> _appVersionConfigs;
    std::vector<engine::Ref<StoreItemPackData>> _softStoreItemPackDatas;
    std::vector<engine::Ref<StoreItemPackData>> _hardStoreItemPackDatas;
    std::vector<int> regioinPushGiftByUserPaymentInRegion{0, 1, 2, 3};
    std::vector<int> levelPushGiftByUserPaymentInRegion{4, 9, 17, 24, 34};

    int _userBaseScore = 0;
    int userScore = 0;
    UserScoreGrade userScoreGrade = UserScoreGrade::默认付费用户;
    std::vector<std::string> saveDiscountGiftBuyData;
};
