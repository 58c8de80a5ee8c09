#pragma once

#include <array>
#include <vector>

#include "game/content/levels/LevelData.h"

/// The level of an arena map: its mission info and the spawn sets that a match may choose from.
class PVPLevelData : public LevelData {
public:
    static constexpr float ReplayRewardReduction = 0.1f;
    static constexpr int DefaultXPReward = 1;
    static constexpr int kSpawnLists = 10;

    static void Reflect(engine::Type<PVPLevelData>& type);

    MissionInfo& CurrentMissionInfo() override { return _missionInfo; }
    MissionInfo& MissionInfoForRewards() { return _missionInfo; }
    RewardsData::Info MissionReward() override;
    RewardsData::Info BaseMissionReward() override;
    bool RequirementsBlockProgress() override { return false; }

    /// 1-based numbers of spawn sets; a match reads the first list only.
    const std::vector<int>& GetRandomInfoList(int level) const;
    void AddRandomInfoList(int level, int num);

private:
    MissionInfo _missionInfo;
    std::vector<int> RandomInfoListLv1, RandomInfoListLv2, RandomInfoListLv3, RandomInfoListLv4, RandomInfoListLv5,
        RandomInfoListLv6, RandomInfoListLv7, RandomInfoListLv8, RandomInfoListLv9, RandomInfoListLv10;

    std::vector<int>& ListOf(int level);
};
