#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

class WeaponData;

/// The daily login bonus: one prize a UTC day for coming back. A week is a row of currency prizes and a week-end
/// prize, the next weapon of a list (or a fixed prize once all are owned); a missed or uncollected day restarts it.
class DailyBonus : public engine::Component, public Framework::ISaveable {
public:
    NESTED_ENUM(PrizeType, Soft, Hard, Weapon);
    NESTED_ENUM(SaveTag, CurrentDay, CurrentWeek, NextPrizeDate, CanGetPrize);

    /// One day's prize as set in the content.
    struct Bonus {
        static void Reflect(engine::Type<Bonus>& type);

        PrizeType GetPrizeType() const { return _prizeType; }
        int Value() const { return _value; }
        /// With the test multipliers of the currencies.
        int PrizeValue() const;

        PrizeType _prizeType = PrizeType::Soft;
        int _value = 0;
    };

    /// A prize given: a currency amount or a weapon.
    struct Prize : Bonus {
        Prize(PrizeType type, int value) : Bonus{type, value} {}
        explicit Prize(engine::Ref<WeaponData> weapon);

        engine::Ref<WeaponData> WeaponPrize;
    };

    struct BonusSequence {
        static void Reflect(engine::Type<BonusSequence>& type);
        const std::vector<Bonus>& Sequence() const { return _bonusSequence; }

        std::vector<Bonus> _bonusSequence;
    };

    /// The "DailyBonus" section of the remote configuration.
    struct DailyBonusConfig {
        static void Reflect(engine::Type<DailyBonusConfig>& type);
        static const DailyBonusConfig Default;

        bool Enabled = true;
        int LevelNumberToStart = 3;
    };

    static void Reflect(engine::Type<DailyBonus>& type);
    static const DailyBonusConfig& Config();

    /// Raised whenever a prize becomes available.
    engine::Event<> WillGivePrize;

    bool CanGetPrize() const { return _canGetPrize; }
    engine::DateTime NextPrizeDate() const { return _nextPrizeDate; }
    int CurrentDay() const { return _currentDay; }
    int CurrentWeek() const { return _currentWeek; }
    /// Clamped to the last week.
    void SetCurrentWeek(int week);
    const Bonus& LastBonus() const { return _lastBonus; }
    const std::vector<Bonus>& CurrentBonusSequence() const;
    /// The first weapon of the list not yet owned, else none.
    engine::Ref<WeaponData> CurrentWeaponPrize() const;
    bool CanShow() const;
    /// Midnight of the current UTC day of the trusted clock.
    static engine::DateTime CurrentDateTimeDay();
    std::string NotificationMessage() const;
    engine::DateTime LocalNotificationTime() const;

    /// Gives the waiting prize and schedules the next day; none when no prize waits.
    std::optional<Prize> CollectBonus();
    /// Makes a waiting prize available, or restarts the week when a day was missed. Waits for a trusted clock.
    void CheckDailyEntrance();
    /// The day's check is still to run and can run soon: the clock is trusted, or the first refresh of the remote
    /// configuration, which brings the server's time, has yet to come. Offline, or before the bonus opens, it is not.
    bool IsCheckDue() const;
    void Reset();

    void OnFirstFrame() override { _checkPending = true; }
    void OnApplicationPause(bool paused) override;
    void OnFrame() override;

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    Prize GiveCurrencyPrize(const Bonus& bonus);
    void ScheduleNext();

    std::vector<BonusSequence> _bonuses;
    std::vector<engine::Ref<WeaponData>> _weaponSequence;
    Bonus _lastBonus;
    int _currentDay = 0;
    int _currentWeek = 0;
    engine::DateTime _nextPrizeDate;
    bool _canGetPrize = false;
    bool _checkPending = false;
};
