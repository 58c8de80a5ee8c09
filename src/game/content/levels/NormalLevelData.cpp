#include "game/content/levels/NormalLevelData.h"

#include "engine/scene/Reflect.h"
#include "game/app/TestController.h"

namespace {

constexpr int kLevelsThatPayInFull = 5;
constexpr float kLaterLevelShare = 0.8f;

}  // namespace

REGISTER_TYPE(NormalLevelData);

void NormalLevelData::Reflect(engine::Type<NormalLevelData>& type) {
    type.Base<LevelData>().Field("_missionInfo", &NormalLevelData::_missionInfo);
}

RewardsData::Info NormalLevelData::BaseMissionReward() {
    const RewardsData::Info authored = _missionInfo.MissionReward();
    const float share = Number() < kLevelsThatPayInFull ? 1.0f : kLaterLevelShare;
    const float soft = share * (static_cast<float>(authored.SoftCurrency()) * TestController::SoftMul());
    const float hard = static_cast<float>(authored.HardCurrency()) * TestController::HardMul();
    return {engine::TruncateToInt(soft), engine::TruncateToInt(hard), authored.Energy(),
            authored.XP() != 0 ? authored.XP() : DefaultXPReward};
}

RewardsData::Info NormalLevelData::MissionReward() {
    return IsCompleted() ? BaseMissionReward() * ReplayRewardReduction : BaseMissionReward();
}
