#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/content/items/LItemData.h"

/// The certificate: a 31-day pass that pays a reward once a day and a bonus on won missions. Its dates are those of
/// the server game clock, and live in the preferences.
class SniperCertificatePack : public engine::Component {
public:
    static constexpr int Days = 31;

    static void Reflect(engine::Type<SniperCertificatePack>& type);

    static engine::Ref<SniperCertificatePack> Instance() { return _instance; }
    /// It was bought in this run, and so holds even without the server's time.
    static bool HasSniperCertificatePack() { return _instance && _instance->beHasSniperCertificatePack; }
    static bool CheckCanGetReward() { return _instance && _instance->CanGetReward(); }
    /// The earliest date when there is none.
    static engine::DateTime SaveBuyDateTime();
    static engine::DateTime SaveRwardDateTime();

    /// Line 0 is diamonds and line 1 coins.
    const std::vector<LItemData>& DailyRewards() const { return _dailyRewardDatas; }
    /// Whole days since the purchase; -1 in the run in which it was made.
    int CuyBuyDays() const;
    bool CanGetReward() const;
    /// After the purchase: starts the pass and grants the first day's reward.
    void Start();
    /// Grants today's reward and saves the game, unless that has been done.
    void GetDailyReward(bool rewardPanel);

protected:
    void OnWake() override { _instance = this; }

private:
    static inline engine::Ref<SniperCertificatePack> _instance;

    std::vector<LItemData> _dailyRewardDatas;

    bool beHasSniperCertificatePack = false;
};
