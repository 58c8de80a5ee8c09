// WeaponData: its prices, its tiers and its availability.

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"

float WeaponData::CostMultiplier() const {
    return App::UseNewWeaponCost() ? _abTestCostMultiplier : 1;
}

// Applies the test multiplier but neither CostMultiplier() nor the currency rules, unlike
// IntegralSoftCurrencyCost.
std::optional<int> WeaponData::RawSoftCurrencyCost() const {
    return ScaledPrice(_storeInfo.SoftCurrencyCost(), TestController::SoftMul());
}

std::optional<int> WeaponData::RawHardCurrencyCost() const {
    return ScaledPrice(_storeInfo.HardCurrencyCost(), TestController::HardMul());
}

// True for a weapon above the player's tier while the app's setting is on; both integral prices
// depend on it.
bool WeaponData::IsOnlyBuyableWithHard() const {
    return App::SuperiorTierWeaponsOnlyBuyableWithHard() && !IsTierUsable();
}

std::optional<int> WeaponData::IntegralSoftCurrencyCost() const {
    const bool isSoftWeapon =
        _currencyType == WeaponCurrencyType::SoftWeapon || _currencyType == WeaponCurrencyType::SoftHardWeapon;
    if (isSoftWeapon && IsOnlyBuyableWithHard()) return std::nullopt;
    return ScaledPrice(_storeInfo.SoftCurrencyCost(), CostMultiplier(), TestController::SoftMul());
}

std::optional<int> WeaponData::IntegralHardCurrencyCost() const {
    // Mirrors the soft price: for a SoftWeapon exactly one of the two methods returns early with
    // no price, so it is never offered in both currencies.
    if (_currencyType == WeaponCurrencyType::SoftWeapon && !IsOnlyBuyableWithHard()) return std::nullopt;
    return ScaledPrice(_storeInfo.HardCurrencyCost(), CostMultiplier(), TestController::HardMul());
}

std::optional<int> WeaponData::DiscountedValue(std::optional<int> value) const {
    if (!value) return std::nullopt;
    // Rounds up, so 99 at a discount of 0.25 is 74.25 and costs 75. A positive price reaches zero
    // only when the discount is 1 or more.
    return engine::CeilToInt(static_cast<float>(*value) * (1 - _discount));
}

void WeaponData::SetDiscount(float discount) {
    // Setting the same discount again neither notifies listeners nor touches the expiry date.
    if (discount == _discount) return;
    _discount = discount;
    if (discount == 0) _discountExpireDate = engine::DateTime::MinValue();
    BuyApplyChanged();
}

std::vector<int> WeaponData::TierRange() const {
    std::vector<int> tiers;
    for (const std::string& piece : engine::text::Split(_tier, '-'))
        tiers.push_back(engine::TryParseInt(piece).value_or(0));
    // MinTier and MaxTier read the two ends, so the order matters. The list holds only the written
    // numbers: "2-4" gives 2 and 4, without 3.
    std::ranges::sort(tiers);
    return tiers;
}

bool WeaponData::IsTierUsable() const {
    // The lowest tier decides, so a "2-4" weapon is usable from tier 2.
    return App::User()->CurrentProgressTier() >= MinTier();
}

bool WeaponData::LockedByTier() const {
    return App::BlockBuyWeaponTiers() && !IsTierUsable();
}

bool WeaponData::BlockedUseByTier() const {
    const engine::Ref<LevelData> level = App::User()->Regions().SelectedLevel();
    // Use is blocked only if blocking of purchases is on too, because LockedByTier tests that
    // setting. With no level selected nothing is blocked.
    return App::BlockUseWeaponTiers() && level && level->IsProgressLevel() && LockedByTier();
}

void WeaponData::WeaponAvailabilityConfig::Reflect(engine::Type<WeaponAvailabilityConfig>& type) {
    type.Field("AvailableKeys", &WeaponAvailabilityConfig::AvailableKeys);
}

// Defined out here because the struct is still incomplete inside its own body.
const WeaponData::WeaponAvailabilityConfig WeaponData::WeaponAvailabilityConfig::Default{};

const WeaponData::WeaponAvailabilityConfig& WeaponData::Config() {
    return RemoteConfig::GetOrDefault<WeaponAvailabilityConfig>("WeaponAvailability");
}

bool WeaponData::Available() const {
    // The configuration is consulted last, only for a limited weapon that is neither owned nor
    // forced. An owned weapon stays available even if its key is withdrawn.
    return Owned() || !LimitedAvailability() || _forceAvailable ||
           Utils::Contains(Config().AvailableKeys, _limitedAvailabilityKey);
}
