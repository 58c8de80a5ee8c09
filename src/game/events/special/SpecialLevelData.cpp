/*
 * Supplies a special operation's picture, reward and allowed weapons on top of LevelData.
 */
#include "game/events/special/SpecialLevelData.h"

#include "engine/assets/Texture.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/delivery/Bundles.h"

REGISTER_TYPE(SpecialLevelData);

void SpecialLevelData::Reflect(engine::Type<SpecialLevelData>& type) {
    type.Base<LevelData>()
        .Field("_missionInfo", &SpecialLevelData::_missionInfo)
        .Field("_pictureName", &SpecialLevelData::_pictureName);
}

engine::Ref<engine::Texture> SpecialLevelData::Picture() const {
    return App::GetBundles()->LoadAsset<engine::Texture>(_pictureName);
}

RewardsData::Info SpecialLevelData::MissionReward() {
    // Completion is read at each call, and a completed operation pays a tenth of its base reward.
    return IsCompleted() ? BaseMissionReward() * ReplayRewardReduction : BaseMissionReward();
}

std::vector<WeaponCategory> SpecialLevelData::AllowedWeaponCategories() {
    // The sniper flag overrides the mission's own list; it comes from SetMustUseSniper, not from
    // the reflected fields.
    return _mustUseSniper ? std::vector{WeaponCategory::SniperRifle} : _missionInfo.AllowedWeaponCategories();
}
