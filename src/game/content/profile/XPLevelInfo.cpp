/*
 * Binds the serialized names of experience levels to their fields, and computes a level's row from
 * two curves.
 */
#include "game/content/profile/XPLevelInfo.h"

#include "engine/scene/Reflect.h"

namespace UserSelf {

void XPLevelInfo::Reflect(engine::Type<XPLevelInfo>& type) {
    type.Field("_level", &XPLevelInfo::Level)
        .Field("_xpToNextLevel", &XPLevelInfo::XPToNextLevel)
        .Field("_levelUpRewards", &XPLevelInfo::LevelUpRewards);
}

void XPLevelInfoAuto::Reflect(engine::Type<XPLevelInfoAuto>& type) {
    type.Field("_initialRewards", &XPLevelInfoAuto::_initialRewards)
        .Field("_xpToNextLevelCurve", &XPLevelInfoAuto::_xpToNextLevelCurve)
        .Field("_rewardsMultiplierCurve", &XPLevelInfoAuto::_rewardsMultiplierCurve);
}

XPLevelInfo XPLevelInfoAuto::operator[](int level) const {
    const auto position = static_cast<float>(level);
    return {level, engine::FloorToInt(_xpToNextLevelCurve.Evaluate(position)),
            _initialRewards * _rewardsMultiplierCurve.Evaluate(position)};
}

}  // namespace UserSelf
