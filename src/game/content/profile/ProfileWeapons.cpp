// Profile: choosing a weapon, and whether it fits a mission.

#include "game/app/TestController.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/profile/Profile.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/store/Store.h"

namespace UserSelf {
namespace {

/// Weapons further down the inventory are never handed to arena opponents.
constexpr int kEntriesForRandomWeapons = 68;

/// Lends a weapon a copy of its upgrade levels for as long as it lives.
class TrialUpgrades {
public:
    // The weapon works on the clone from here on. What SetUpgrades returns is kept for the
    // destructor to put back, so levels bought in between vanish with the clone.
    explicit TrialUpgrades(WeaponData& weapon)
        : _weapon(weapon), _real(weapon.SetUpgrades(weapon.Upgrades().Clone())) {}
    // A copy would put the levels back a second time, at the end of its own life.
    TrialUpgrades(const TrialUpgrades&) = delete;
    TrialUpgrades& operator=(const TrialUpgrades&) = delete;
    ~TrialUpgrades() { _weapon.SetUpgrades(_real); }

private:
    // Held by reference, so the weapon has to outlive the trial.
    WeaponData& _weapon;
    std::shared_ptr<UpgradesLevels> _real;
};

}  // namespace

void Profile::SetSelectedWeapon(Weapon weapon) {
    if (weapon == _selectedWeapon) return;
    // Null passes CanSelectWeapon, so the message never reads the name of a missing weapon.
    if (!CanSelectWeapon(weapon)) throw std::invalid_argument("Can't select this weapon: " + weapon->Name());
    const Weapon old = std::exchange(_selectedWeapon, weapon);
    // Only a step from an owned weapon to one that isn't owned is remembered; clearing the
    // selection leaves the last value alone.
    if (weapon && !weapon->Owned() && old && old->Owned()) _lastSelectedWeapon = old;
    // Raised after the field has changed, so listeners that read the selection find the new
    // weapon.
    SelectedWeaponChanged(old, weapon);
}

bool Profile::CanSelectWeapon(const WeaponData* weapon) const {
    if (!weapon) return true;
    if (weapon->Owned()) return TestController::Switches().beUnlockAllLevel || HasWonTutorialMissions();
    return weapon->HasWatchVideo() && UserAppraiseScoreManager::IsDomesticAndroid();
}

Profile::Weapon Profile::FirstSelectableWeapon() const {
    return Utils::FirstOrNone(AllWeapons(), [this](const Weapon& weapon) { return CanSelectWeapon(weapon); });
}

// Losing the last piece of the selected weapon moves the selection to the first one allowed, or to
// null, which SetSelectedWeapon accepts.
void Profile::OnItemAmountChanged(engine::Ref<ItemData> item, int, int newAmount) {
    if (newAmount < 1 && item.Get() == _selectedWeapon.Get()) SetSelectedWeapon(FirstSelectableWeapon());
}

std::vector<Profile::Weapon> Profile::UsableWeapons() const {
    return Utils::Where(AllWeapons(), [](const Weapon& weapon) { return !weapon->LockedByTier(); });
}

Profile::Weapon Profile::GetRandomWeapon() const {
    const std::vector<Weapon> candidates = Utils::Where(
        AllWeapons(), [this](const Weapon& weapon) { return _inventory.IndexOf(weapon) < kEntriesForRandomWeapons; });
    // The empty case is settled first, since there is no index to draw from an empty list.
    return candidates.empty() ? nullptr : candidates[Utils::RandomIndex(candidates.size())];
}

Profile::Weapon Profile::BestRifleOwned() const {
    Weapon best;
    for (const Weapon& weapon : ItemDataExtensions::Owned(AllWeapons())) {
        if (weapon->WeaponCategory() != WeaponCategory::SniperRifle) continue;
        // Compares damage at full upgrade, not at the present level. On a tie the earlier weapon
        // stays, because the comparison is strict.
        if (!best || weapon->MaxedParams().Damage() > best->MaxedParams().Damage()) best = weapon;
    }
    return best;
}

bool Profile::HasMadeAnyUpgrade() const {
    return std::ranges::any_of(AllWeapons(),
                               [](const Weapon& weapon) { return weapon->Owned() && weapon->TotalUpgrades() > 0; });
}

bool Profile::HasBoughtAnyUpgradeWithDeliveryTime() const {
    const auto hasDelivered = [](const Weapon& weapon) {
        return weapon->Owned() && weapon->HasAnyUpgradeWithDeliveryTime();
    };
    const auto isTimedPart = [](const std::shared_ptr<Store::Order>& order) {
        return order->Item().As<UpgradablePart>() && order->Item()->DeliveryTime() != engine::TimeSpan::Zero();
    };
    // Pending orders count as well, so a timed part is noticed while it is still on its way.
    return std::ranges::any_of(AllWeapons(), hasDelivered) || std::ranges::any_of(_store->PendingOrders(), isTimedPart);
}

bool Profile::HasAnyRecommendedParam() const {
    const engine::Ref<LevelData> level = _regions.SelectedLevel();
    // A true result therefore implies a selected level, which lets IsUpgradeRequired and
    // IsUpgradeRecommended use it without a check of their own.
    if (!level || !_selectedWeapon) return false;
    return level->HasRecommendedWeaponCategory(_selectedWeapon->WeaponCategory()) ||
           level->HasRecommendedWeaponParams(_selectedWeapon->UpgradedParams());
}

bool Profile::IsUpgradeRequired() const {
    // Comes first because a weapon blocked by tier needs no selected level to give the answer.
    if (_selectedWeapon && _selectedWeapon->BlockedUseByTier()) return true;
    return HasAnyRecommendedParam() && _regions.SelectedLevel()->RequirementsBlockProgress();
}

bool Profile::IsUpgradeRecommended() const {
    return HasAnyRecommendedParam() && !_regions.SelectedLevel()->RequirementsBlockProgress();
}

bool Profile::HasMoneyForSelectedLevel() const {
    return _regions.SelectedLevel() && HasMoneyForLevel(_regions.SelectedLevel());
}

// Plays through the purchases the level calls for, best part first, and adds up their prices. With
// 500 coins and steps of 200 and 250 the total is 450 and the answer is yes; if a third step of
// 100 is needed, 550 makes it no. The level must not be null.
bool Profile::HasMoneyForLevel(LevelData* level) const {
    // A weapon that falls short even when fully upgraded is ruled out before anything is tried on
    // it.
    if (!_selectedWeapon || !level->IsWeaponEnough(_selectedWeapon->MaxedParams())) return false;
    // Has to stand before the loop: BuyApply then raises the cloned levels, and each return below
    // restores the real ones.
    const TrialUpgrades trial(*_selectedWeapon);
    std::int64_t total = 0;
    while (total < SoftCurrency() && !level->IsWeaponEnough(_selectedWeapon->UpgradedParams())) {
        const engine::Ref<UpgradablePart> part = _selectedWeapon->GetBestPartUpgrade(level->WeaponRequirements());
        // No part left to improve, or one without a soft currency price, means that coins alone
        // can't reach the requirements.
        if (!part || !part->SoftCurrencyCost()) return false;
        total += *part->SoftCurrencyCost();
        part->BuyApply(1);
    }
    return total < SoftCurrency();
}

}  // namespace UserSelf
