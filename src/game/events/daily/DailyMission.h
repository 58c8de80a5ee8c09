#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

class WeaponData;

/// Paces the daily mission: one a UTC day of the trusted clock, from some progress on, with a weapon lent for it and
/// a discount on that weapon graded by the time left.
class DailyMission : public engine::Component, public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, CurrentDay, CurrentDailyMissionDate, LastOfferedWeapon);

    /// The "DailyMission" section of the remote configuration.
    struct DailyMissionConfig {
        static void Reflect(engine::Type<DailyMissionConfig>& type);
        static const DailyMissionConfig Default;

        int LevelToUnlock = 3;
        int MinTier = 10;
        /// Per cent, for tiers 0, 1 and 2.
        std::vector<int> DiscountsPerTier{50, 30, 10};
    };

    /// The grade of a won daily mission.
    struct DailyMissionResult {
        float Timeleft = 0;
        /// 0 is the best.
        int Tier = 2;
        /// Seconds left for tier 0, and more than which for tier 1.
        int MaxTier = 0;
        int MinTier = 0;
        std::vector<int> Discounts;
        /// A fraction of the price.
        float Discount = 0;
    };

    static const DailyMissionConfig& Config();

    bool DailyMissionsEnabled() const;
    /// Strictly after the scheduled moment.
    bool CanPlayDailyMission() const;
    engine::DateTime CurrentDailyMissionDate() const { return _currentDailyMissionDate; }
    std::string FormatedTimeLeft() const;
    /// Midnight of the current UTC day.
    static engine::DateTime CurrentDateTimeDay();
    /// The next one can be played from the next midnight UTC. Saves the game.
    void ScheduleNext();
    void DailyMissionCompleted() { ScheduleNext(); }

    engine::Ref<WeaponData> CurrentDailyWeapon() const { return _currentDailyWeapon; }
    /// Chooses the weapon for the daily level in play or selected, afresh on every call: the cheapest that the
    /// player can neither own nor buy at half price, else a seeded one, never the one lent last.
    engine::Ref<WeaponData> GenerateDailyMissionWeapon();
    /// Lends the chosen weapon with every part five levels up.
    void ApplyDailyWeapon();
    bool WillOfferWeapon() const { return _willOfferWeapon; }
    void SetWillOfferWeapon(bool offer) { _willOfferWeapon = offer; }

    /// The first two wins of the first region's daily level are graded on the time left alone.
    DailyMissionResult GetDailyMissionResult(engine::Ref<WeaponData> weapon, float totalTime, float timeSpent);
    static DailyMissionResult FakeResult(float totalTime, float timeSpent);
    /// From the relative tiers of the row just won.
    static DailyMissionResult RealResult(float totalTime, float timeSpent, float minShare, float maxShare);

    /// Names the weapons in the log, for looking into a choice.
    static void LogWeaponList(const std::vector<engine::Ref<WeaponData>>& list);

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    static DailyMissionResult Graded(DailyMissionResult result, int secondsLeft);

    int _currentDaily = 0;
    engine::DateTime _currentDailyMissionDate;
    engine::Ref<WeaponData> _offeredWeapon;
    engine::Ref<WeaponData> _currentDailyWeapon;
    bool _willOfferWeapon = false;
};
