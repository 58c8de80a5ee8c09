/*
 * Ranks two parts by working out the weapon's stats with one more level of each and counting what
 * that changes. The counts form a tuple that is compared from left to right, so a later count
 * matters only when the earlier ones tie.
 */
#include "game/content/weapons/BestUpgradeComparer.h"

#include <algorithm>
#include <compare>

namespace {

template <class Predicate>
int CountComparedParams(Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(WeaponData::ParamsTypesToCompare, predicate));
}

}  // namespace

int BestUpgradeComparer::Compare(const UpgradablePart& x, const UpgradablePart& y) const {
    // The operands are swapped so that the higher merit yields -1 and sorts first.
    const auto order = Merit(y) <=> Merit(x);
    return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0;
}

std::tuple<int, int, int, int> BestUpgradeComparer::Merit(const UpgradablePart& part) const {
    const WeaponParams next = _owner.GetUpgradedParamsForPart(part.PartName(), 1);
    // The level is negated so that the less upgraded part wins a tie: (1, 2, -3, 2) beats (1, 2,
    // -4, 5), and the last count is not reached.
    return {NumParamsIsEnough(next), NumParamsTowardsFor(next), -part.GetUpgradeLevel(), NumParamsUpgraded(next)};
}

bool BestUpgradeComparer::IsEnough(WeaponParam param, const WeaponParams& stats) const {
    // Without a target every stat is enough, which makes the first two counts zero and lets the
    // level decide first.
    return !_forParams ||
           WeaponData::ParamIsEnough(param, stats.GetParamValue(param), _forParams->GetParamValue(param));
}

bool BestUpgradeComparer::Changes(WeaponParam param, const WeaponParams& newParams) const {
    return newParams.GetParamValue(param) != _currentParams.GetParamValue(param);
}

int BestUpgradeComparer::NumParamsIsEnough(const WeaponParams& newParams) const {
    return CountComparedParams(
        [&](WeaponParam param) { return !IsEnough(param, _currentParams) && IsEnough(param, newParams); });
}

int BestUpgradeComparer::NumParamsTowardsFor(const WeaponParams& newParams) const {
    return CountComparedParams([&](WeaponParam param) {
        // This test must come first: it fails when there is no target, so _forParams is
        // dereferenced only when it holds a value.
        return !IsEnough(param, _currentParams) &&
               !WeaponData::ParamIsDefault(param, _forParams->GetParamValue(param)) && Changes(param, newParams);
    });
}

int BestUpgradeComparer::NumParamsUpgraded(const WeaponParams& newParams) const {
    return CountComparedParams([&](WeaponParam param) { return Changes(param, newParams); });
}
