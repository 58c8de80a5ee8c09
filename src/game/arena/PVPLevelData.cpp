/*
 * Computes the mission reward of an arena level and keeps its ten lists of spawn set numbers. The
 * lists are separate members, each reflected under its own name, and reads and additions both
 * reach them through one lookup by level.
 */
#include "game/arena/PVPLevelData.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(PVPLevelData);

void PVPLevelData::Reflect(engine::Type<PVPLevelData>& type) {
    type.Base<LevelData>().Field("_missionInfo", &PVPLevelData::_missionInfo);
    type.Field("RandomInfoListLv1", &PVPLevelData::RandomInfoListLv1)
        .Field("RandomInfoListLv2", &PVPLevelData::RandomInfoListLv2)
        .Field("RandomInfoListLv3", &PVPLevelData::RandomInfoListLv3)
        .Field("RandomInfoListLv4", &PVPLevelData::RandomInfoListLv4)
        .Field("RandomInfoListLv5", &PVPLevelData::RandomInfoListLv5)
        .Field("RandomInfoListLv6", &PVPLevelData::RandomInfoListLv6)
        .Field("RandomInfoListLv7", &PVPLevelData::RandomInfoListLv7)
        .Field("RandomInfoListLv8", &PVPLevelData::RandomInfoListLv8)
        .Field("RandomInfoListLv9", &PVPLevelData::RandomInfoListLv9)
        .Field("RandomInfoListLv10", &PVPLevelData::RandomInfoListLv10);
}

RewardsData::Info PVPLevelData::BaseMissionReward() {
    return ReducedReward(_missionInfo.MissionReward(), DefaultXPReward, 1);
}

// A completed level pays a tenth of the base reward, by ReplayRewardReduction.
RewardsData::Info PVPLevelData::MissionReward() {
    return IsCompleted() ? BaseMissionReward() * ReplayRewardReduction : BaseMissionReward();
}

// Level 4 gives the fourth list; a level outside 1 to 10, such as 0 or 11, falls back to the
// first.
std::vector<int>& PVPLevelData::ListOf(int level) {
    std::vector<int>* const lists[] = {&RandomInfoListLv1, &RandomInfoListLv2, &RandomInfoListLv3, &RandomInfoListLv4,
                                       &RandomInfoListLv5, &RandomInfoListLv6, &RandomInfoListLv7, &RandomInfoListLv8,
                                       &RandomInfoListLv9, &RandomInfoListLv10};
    return *lists[level >= 2 && level <= kSpawnLists ? level - 1 : 0];
}

const std::vector<int>& PVPLevelData::GetRandomInfoList(int level) const {
    return const_cast<PVPLevelData*>(this)->ListOf(level);
}

// The range is checked here because ListOf would otherwise put a number for level 11 into the
// first list.
void PVPLevelData::AddRandomInfoList(int level, int num) {
    if (level >= 1 && level <= kSpawnLists) ListOf(level).push_back(num);
}
