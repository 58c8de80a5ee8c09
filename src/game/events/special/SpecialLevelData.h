#pragma once

#include "game/content/levels/LevelData.h"

namespace engine {
class Texture;
}

/// A special operation. A weapon that falls short may not start it, and a region's last one opens the next region.
class SpecialLevelData : public LevelData {
public:
    static constexpr float ReplayRewardReduction = 0.1f;
    static constexpr int DefaultXPReward = 2;

    static void Reflect(engine::Type<SpecialLevelData>& type);

    /// None until its bundle has loaded.
    engine::Ref<engine::Texture> Picture() const;
    bool MustUseSniper() const { return _mustUseSniper; }
    void SetMustUseSniper(bool must) { _mustUseSniper = must; }

    MissionInfo& CurrentMissionInfo() override { return _missionInfo; }
    RewardsData::Info MissionReward() override;
    RewardsData::Info BaseMissionReward() override {
        return ReducedReward(_missionInfo.MissionReward(), DefaultXPReward);
    }
    std::vector<WeaponCategory> AllowedWeaponCategories() override;
    bool RequirementsBlockProgress() override { return true; }

private:
    MissionInfo _missionInfo;
    std::string _pictureName;

    bool _mustUseSniper = false;
};
