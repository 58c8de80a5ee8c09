#pragma once

#include <optional>
#include <tuple>

#include "game/content/weapons/WeaponData.h"

/// Orders the parts of one weapon by how much their next step helps towards the target stats.
class BestUpgradeComparer {
public:
    /// Reads the weapon's stats once; the weapon must outlive the comparer.
    BestUpgradeComparer(const WeaponData& owner, std::optional<WeaponParams> forParams)
        : _owner(owner), _currentParams(owner.UpgradedParams()), _forParams(std::move(forParams)) {}

    /// Negative when `x` is the better next upgrade, positive when `y` is.
    int Compare(const UpgradablePart& x, const UpgradablePart& y) const;

    /// Of the compared stats: how many become enough, how many that fall short change, and how many change at all.
    int NumParamsIsEnough(const WeaponParams& newParams) const;
    int NumParamsTowardsFor(const WeaponParams& newParams) const;
    int NumParamsUpgraded(const WeaponParams& newParams) const;

private:
    /// Higher is better.
    std::tuple<int, int, int, int> Merit(const UpgradablePart& part) const;
    bool IsEnough(WeaponParam param, const WeaponParams& stats) const;
    bool Changes(WeaponParam param, const WeaponParams& newParams) const;

    const WeaponData& _owner;
    WeaponParams _currentParams;
    std::optional<WeaponParams> _forParams;
};
