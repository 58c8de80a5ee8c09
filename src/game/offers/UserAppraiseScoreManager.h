#pragma once

#include "engine/scene/Component.h"

enum class StoreCurrency;

NAMED_ENUM(APP_Version, 广告版本, 纯计费版本, 国内Android, IOS, 国内android_投放);
NAMED_ENUM(UserScoreGrade, 大额付费用户, 中额付费用户, 默认付费用户, 小额付费用户, 纯广告用户, 广告_强弹用户, 强弹用户,
           纯计费用户 = 100, IOS = 101);
NAMED_ENUM(ScoreType, 视频, 计费点, 枪械折扣, 每日登陆, 能量购买, 插屏);

/// The edition of the game, and the payer score that paces its offers.
// TODO(#13)
class UserAppraiseScoreManager : public engine::Component {
public:
    static inline int DiscountGiftPopByEnterGameTime = 0;
    static inline int enterLevelTimeBySettltShowAD = 0;
    static void Reflect(engine::Type<UserAppraiseScoreManager>& type);

    static engine::Ref<UserAppraiseScoreManager> Instance() { return _instance; }
    static APP_Version Edition() { return _instance ? _instance->_appVersion : APP_Version::IOS; }
    static bool IsDomesticAndroid() {
        return Edition() == APP_Version::国内Android || Edition() == APP_Version::国内android_投放;
    }

    UserScoreGrade GetUserScoreGrade() const { return UserScoreGrade::默认付费用户; }
    void UpdateUserScore(ScoreType, int, bool, bool) {}
    void ShowADBySettlt() {}
    int UserBaseScore() const { return 0; }
    void SetServerBaseScore(int) {}
    void SetBeHasBuyPayment(bool) {}
    void SetBuyMonty(StoreCurrency, int, engine::Callback<bool>) {}
    bool BeHasSmallPaymentUserBuy() const { return false; }
    void SetBeHasSmallPaymentUserBuy(bool) {}
    void SetBeBuyMoneySuccess(bool) {}

protected:
    void OnWake() override { _instance = this; }

private:
    static inline engine::Ref<UserAppraiseScoreManager> _instance;

    APP_Version _appVersion = APP_Version::IOS;
};
