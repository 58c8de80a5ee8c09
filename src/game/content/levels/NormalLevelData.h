/*
 * Gives a story level its own mission data and its reward rules, under which a completed level
 * pays a tenth of its base reward.
 */
#pragma once

#include "game/content/levels/LevelData.h"

/// A mission of the main story.
class NormalLevelData : public LevelData {
public:
    static constexpr float ReplayRewardReduction = 0.1f;
    static constexpr int DefaultXPReward = 1;

    static void Reflect(engine::Type<NormalLevelData>& type);

    MissionInfo& CurrentMissionInfo() override { return _missionInfo; }
    RewardsData::Info MissionReward() override;
    RewardsData::Info BaseMissionReward() override;
    bool RequirementsBlockProgress() override { return false; }

private:
    MissionInfo _missionInfo;
};
