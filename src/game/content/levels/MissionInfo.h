#pragma once

#include <string>
#include <vector>

#include "game/content/items/Powerups.h"
#include "game/content/rewards/RewardsData.h"
#include "game/content/weapons/WeaponParams.h"

class WeaponData;

/// Clear day, rain, dusk and night. The names are part of resource paths.
NAMED_ENUM(LightMapType, 晴天, 雨天, 黄昏, 夜晚);

/// LevelData::MissionInfo: the authored content of one mission.
class MissionInfo {
public:
    static void Reflect(engine::Type<MissionInfo>& type);

    virtual ~MissionInfo() = default;

    const std::string& SceneName() const { return _sceneName; }
    void SetSceneName(std::string name) { _sceneName = std::move(name); }
    /// The scene is complete in itself and loads without the region's city.
    bool SceneryDetached() const { return _sceneryDetached; }
    /// The prefix of the mission's text keys.
    const std::string& MissionCode() const { return _missionCode; }
    virtual RewardsData::Info MissionReward() const;
    const WeaponParams& WeaponRequirements() const;
    /// Empty means any.
    virtual std::vector<WeaponCategory> AllowedWeaponCategories() const { return _allowedWeaponCategories; }
    Player::Powerup::Powerups RecommendedPowerup() const { return _recommendedPowerup; }
    int EnergyCostBias() const { return _energyCostBias; }
    LightMapType LightType() const { return _lightType; }
    /// The weapon that the mission forces on the player, if any.
    engine::Ref<WeaponData> WeaponOverride() const;

    /// The scene has a variant for the domestic Android edition.
    bool beSceneByAndroid = false;
    /// The kill camera comes from the common list rather than from `killCam`.
    bool randomKillCam = true;
    std::vector<engine::Ref<engine::SceneObject>> killCam;

protected:
    std::string _sceneName;
    std::string _weaponOverrideId;
    bool _sceneryDetached = false;
    std::string _missionCode;
    RewardsData::Info _missionReward;
    RewardsData::Info _abMissionReward;
    WeaponParams _weaponRequirements;
    WeaponParams _newABWeaponRequirements;
    WeaponParams _abWeaponRequirements;
    int _energyCostBias = 0;
    std::vector<WeaponCategory> _allowedWeaponCategories;
    Player::Powerup::Powerups _recommendedPowerup = Player::Powerup::Powerups::Precision;
    LightMapType _lightType = LightMapType::晴天;
};
