/*
 * Registers the reward asset and its amounts for reflection and does the arithmetic on them;
 * Multiply and Add return a new value and leave both operands as they were.
 */
#include "game/content/rewards/RewardsData.h"

#include "engine/core/Math.h"
#include "engine/scene/Reflect.h"
#include "game/app/utils/NumberUtils.h"

REGISTER_TYPE(RewardsData);

void RewardsData::Reflect(engine::Type<RewardsData>& type) {
    type.Field("_reward", &RewardsData::_reward);
}

void RewardsData::Info::Reflect(engine::Type<Info>& type) {
    type.Field("_softCurrency", &Info::_softCurrency)
        .Field("_hardCurrency", &Info::_hardCurrency)
        .Field("_energy", &Info::_energy)
        .Field("_xp", &Info::_xp);
}

RewardsData::Info RewardsData::Info::Multiply(float factor) const {
    const auto scaled = [factor](int amount) { return static_cast<float>(amount) * factor; };
    // By 1.5, an amount of 5 becomes 7.5, which gives 8 for a currency but 7 for energy or
    // experience.
    return {engine::RoundToInt(scaled(_softCurrency)), engine::RoundToInt(scaled(_hardCurrency)),
            engine::FloorToInt(scaled(_energy)), engine::FloorToInt(scaled(_xp))};
}

RewardsData::Info RewardsData::Info::Add(const Info& other) const {
    using Utils::AddWithoutOverflow;
    // Plain int addition is undefined once it overflows, so each amount goes through the helper
    // separately.
    return {AddWithoutOverflow(_softCurrency, other._softCurrency),
            AddWithoutOverflow(_hardCurrency, other._hardCurrency), AddWithoutOverflow(_energy, other._energy),
            AddWithoutOverflow(_xp, other._xp)};
}
