/*
 * Chooses which of a mission's authored rewards and weapon requirements apply, based on global App
 * switches read at each call, so the answer can change while the data does not. An alternative
 * counts only if it is filled in; otherwise the choice falls through to the next one.
 */
#include "game/content/levels/MissionInfo.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"

void MissionInfo::Reflect(engine::Type<MissionInfo>& type) {
    type.Field("_sceneName", &MissionInfo::_sceneName)
        .Field("beSceneByAndroid", &MissionInfo::beSceneByAndroid)
        .Field("_weaponOverrideId", &MissionInfo::_weaponOverrideId)
        .Field("_sceneryDetached", &MissionInfo::_sceneryDetached)
        .Field("_missionCode", &MissionInfo::_missionCode)
        .Field("_missionReward", &MissionInfo::_missionReward)
        .Field("_ABMissionReward", &MissionInfo::_abMissionReward)
        .Field("_weaponRequirements", &MissionInfo::_weaponRequirements)
        .Field("_newABWeaponRequirements", &MissionInfo::_newABWeaponRequirements)
        .Field("_ABweaponRequirements", &MissionInfo::_abWeaponRequirements)
        .Field("_energyCostBias", &MissionInfo::_energyCostBias)
        .Field("_allowedWeaponCategories", &MissionInfo::_allowedWeaponCategories)
        .Field("_recommendedPowerup", &MissionInfo::_recommendedPowerup)
        .Field("_LightType", &MissionInfo::_lightType)
        .Field("randomKillCam", &MissionInfo::randomKillCam)
        .Field("killCam", &MissionInfo::killCam);
}

RewardsData::Info MissionInfo::MissionReward() const {
    // The alternative reward is judged by its soft currency alone: one that holds other rewards
    // but 0 soft currency is passed over for the ordinary reward.
    return App::NewRegion1Ending() && _abMissionReward.SoftCurrency() > 0 ? _abMissionReward : _missionReward;
}

const WeaponParams& MissionInfo::WeaponRequirements() const {
    // This test comes first, so a positive damage here wins even when NewWeaponEvolution is on;
    // with damage 0 that switch decides.
    if (App::NewRegion1Ending() && _abWeaponRequirements.Damage() > 0) return _abWeaponRequirements;
    return App::NewWeaponEvolution() ? _newABWeaponRequirements : _weaponRequirements;
}

engine::Ref<WeaponData> MissionInfo::WeaponOverride() const {
    return _weaponOverrideId.empty() ? nullptr : App::User()->GetWeaponData(_weaponOverrideId);
}
