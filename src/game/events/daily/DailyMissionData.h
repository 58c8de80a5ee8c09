#pragma once

#include "game/app/utils/RandomUtils.h"
#include "game/content/levels/LevelData.h"
#include "game/content/weapons/WeaponParams.h"

/// The level of the daily mission: a sequence of missions, one for each day, that moves on by one with every win and
/// starts again after the last. It also says which weapons may be lent for the day.
class DailyMissionData : public LevelData {
public:
    NESTED_ENUM(SaveTag, CurrentDailyIndex, CurrentWeapon, DailyMissionDone);
    static constexpr int DefaultXPReward = 1;

    /// A row of the sequence.
    class ILevel {
    public:
        virtual ~ILevel() = default;
        virtual const MissionInfo& GetMissionInfo() const = 0;
        virtual MissionInfo& GetMissionInfo() = 0;
    };
    class DailyMissionInfo : public ILevel {
    public:
        static void Reflect(engine::Type<DailyMissionInfo>& type);

        const std::vector<WeaponCategory>& UsableWeaponCategories() const { return _usableWeaponCategories; }
        const MissionInfo& GetMissionInfo() const override { return _missionInfo; }
        MissionInfo& GetMissionInfo() override { return _missionInfo; }
        /// Shares of the mission's target time that bound discount tiers 1 and 0.
        Utils::Range RelativeTimeTiers() const { return _relativeTimeTiers; }

    private:
        std::vector<WeaponCategory> _usableWeaponCategories;
        MissionInfo _missionInfo;
        Utils::Range _relativeTimeTiers;
    };
    /// A weighted row, which no daily level holds.
    class RandomLevel : public ILevel {
    public:
        static void Reflect(engine::Type<RandomLevel>& type);

        float Weight() const { return _weight; }
        const MissionInfo& GetMissionInfo() const override { return _missionInfo; }
        MissionInfo& GetMissionInfo() override { return _missionInfo; }

    private:
        float _weight = 1;
        MissionInfo _missionInfo;
    };

    static void Reflect(engine::Type<DailyMissionData>& type);

    /// The row of the scene that is loaded, else the row at the current index.
    DailyMissionInfo& CurrentLevel();
    DailyMissionInfo& CurrentDailyMission() { return CurrentLevel(); }
    /// Always within the sequence: reading or writing takes the remainder by the number of rows.
    int CurrentDailyIndex();
    void SetCurrentDailyIndex(int index);
    int RowCount() const { return static_cast<int>(_levelSequence.size()); }
    /// The row won last; none before the first win of this run.
    const DailyMissionInfo* LastMissionInfo() const { return _lastMissionInfo; }
    /// Moves on with every win, and stays for a retry.
    int RepetitionSeed() const { return _initialSeed + NumberOfWins(); }
    /// Those of the profile that may be lent for today's mission, owned or not, in inventory order.
    std::vector<engine::Ref<WeaponData>> UsableWeaponList();
    engine::Ref<WeaponData> DailyMissionWeapon() const { return _dailyMissionWeapon; }
    bool DailyMissionDone() const { return _dailyMissionDone; }

    MissionInfo& CurrentMissionInfo() override { return CurrentLevel().GetMissionInfo(); }
    std::string MapTitle() override;
    std::string BriefMenus() override;
    RewardsData::Info MissionReward() override { return BaseMissionReward(); }
    RewardsData::Info BaseMissionReward() override {
        return ReducedReward(CurrentMissionInfo().MissionReward(), DefaultXPReward);
    }
    bool RequirementsBlockProgress() override { return true; }
    /// Prepares a day's mission, when the last one was won: the day's weapon is lent upgraded.
    void Start() override;
    /// Takes the day's weapon; a row that offers none gives way to the next rows that do.
    void SetDailyMission();
    /// Moves to the next row, and closes the day: the next daily mission comes at the next midnight UTC.
    void Win() override;
    void Skip();

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnDisable() override;

private:
    std::string _mapTitle;
    Utils::RangeInt _weaponTierRange;
    std::vector<DailyMissionInfo> _levelSequence;
    int _initialSeed = 0;
    int _startingDailyIndex = 0;

    int _currentDailyIndex = 0;
    engine::Ref<WeaponData> _dailyMissionWeapon;
    bool _dailyMissionDone = true;
    const DailyMissionInfo* _lastMissionInfo = nullptr;
};
