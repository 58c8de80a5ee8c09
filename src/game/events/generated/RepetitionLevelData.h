#pragma once

#include <string>
#include <vector>

#include "game/content/levels/LevelData.h"

/// A level that can be won again and again. Its seed, and with it the mission, moves on with each win or skip, while
/// a retry plays the same one.
class RepetitionLevelData : public LevelData {
public:
    static constexpr int DefaultXPReward = 1;

    class RepetitionMissionInfo : public MissionInfo {
    public:
        static void Reflect(engine::Type<RepetitionMissionInfo>& type);

        RewardsData::Info MissionReward() const override;

    private:
        RewardsData::Info _missionRewardOverride;
    };

    /// One row of the level's tables.
    struct ILevel {
        RepetitionMissionInfo Info;
    };
    struct RandomLevel : ILevel {
        static void Reflect(engine::Type<RandomLevel>& type);

        float Weight = 1;
    };
    struct FixedLevel : ILevel {
        static void Reflect(engine::Type<FixedLevel>& type);

        int NumberOfWins = 0;
    };

    static void Reflect(engine::Type<RepetitionLevelData>& type);

    int RepetitionSeed() const;
    /// The row whose scene is loaded, else the fixed row for this number of wins, else the seed's pick. Null without
    /// rows.
    ILevel* CurrentLevel();
    ILevel* GetLoadedLevel();
    ILevel* GetFixedLevel();
    ILevel* GetRandomLevel();
    void Skip();

    MissionInfo& CurrentMissionInfo() override;
    RewardsData::Info MissionReward() override { return BaseMissionReward(); }
    RewardsData::Info BaseMissionReward() override {
        return ReducedReward(CurrentMissionInfo().MissionReward(), DefaultXPReward);
    }
    bool RequirementsBlockProgress() override;
    bool IsSkipable() override { return _skipable; }
    std::string MapTitle() override;
    std::string BriefMenus() override;

private:
    std::vector<RandomLevel> _levels;
    int _initialSeed = 0;
    std::vector<FixedLevel> _fixedLevels;
    std::string _mapTitle;
    std::vector<int> _bannedSeeds;
    bool _skipable = true;
};
