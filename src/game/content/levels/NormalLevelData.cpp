/*
 * Works out what a story mission pays from its authored reward, with a smaller share for later
 * levels and a tenth once the level is completed.
 */
#include "game/content/levels/NormalLevelData.h"

#include "engine/scene/Reflect.h"

namespace {

constexpr int kLevelsThatPayInFull = 5;

}  // namespace

REGISTER_TYPE(NormalLevelData);

void NormalLevelData::Reflect(engine::Type<NormalLevelData>& type) {
    type.Base<LevelData>().Field("_missionInfo", &NormalLevelData::_missionInfo);
}

RewardsData::Info NormalLevelData::BaseMissionReward() {
    // Numbers below 5 pass a share of 1; number 5 and above pass ReducedCoinShare.
    return ReducedReward(_missionInfo.MissionReward(), DefaultXPReward,
                         Number() < kLevelsThatPayInFull ? 1 : ReducedCoinShare);
}

RewardsData::Info NormalLevelData::MissionReward() {
    return IsCompleted() ? BaseMissionReward() * ReplayRewardReduction : BaseMissionReward();
}
