#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/DateTime.h"
#include "game/app/utils/RandomUtils.h"
#include "game/content/items/ItemData.h"
#include "game/content/items/UpgradesLevels.h"
#include "game/content/weapons/UpgradablePart.h"

namespace engine {
class Texture;
}
class BestUpgradeComparer;
class LevelData;

/// One weapon: its stats, parts, prices, models and handling, and how far the player has upgraded it.
class WeaponData : public ItemData, public IDiscountableBuyable, public ItemData::IUpgradable {
public:
    using Category = ::WeaponCategory;
    using Param = WeaponParam;
    using Params = WeaponParams;
    using IParams = WeaponParams;
    using PartPrefab = WeaponPartPrefab;
    /// Its one kind is the part model entry itself.
    using IPartPrefab = WeaponPartPrefab;
    using UpgradablePart = ::UpgradablePart;
    using UpgradesLevels = ::UpgradesLevels;
    using BestUpgradeComparer = ::BestUpgradeComparer;
    using Parts = std::vector<engine::Ref<UpgradablePart>>;

    NESTED_ENUM(WeaponCurrencyType, SoftWeapon, HardWeapon, SoftHardWeapon, None);
    NESTED_ENUM(SaveTag, UpgradeLevels, WatchVideo_hasWatchVideo, WatchVideo_hasWatchVideoTimes);

    /// The remote configuration's section "WeaponAvailability".
    struct WeaponAvailabilityConfig {
        static void Reflect(engine::Type<WeaponAvailabilityConfig>& type);

        /// The record that stands in while there is no configuration to read.
        static const WeaponAvailabilityConfig Default;

        std::vector<std::string> AvailableKeys{""};
    };

    /// The stats that the upgrade advice weighs.
    static constexpr std::array ParamsTypesToCompare{Param::Damage,  Param::Range,    Param::Stability,
                                                     Param::MaxZoom, Param::ClipSize, Param::ReloadTime};

    static void Reflect(engine::Type<WeaponData>& type);

    // Identity.
    Category WeaponCategory() const { return _category; }
    /// Empty for a special weapon.
    std::string WeaponCategoryText() const;
    bool IsSpecial() const { return _isSpecial; }
    bool IsWeaponVIP() const { return _isWeaponVIP; }
    engine::Ref<engine::Texture> WeaponBook() const { return _weaponBook; }
    const std::string& AdditionalStoreInfo() const { return _additionalStoreInfo; }
    int MaxQuantity() const override { return 1; }

    // Models and pictures. Each is none until its bundle has loaded; asking for it requests the bundle.
    const std::string& BundleName() const { return bundleName; }
    const std::string& PrefabName() const { return _prefabName; }
    const std::string& PrefabStoreName() const { return _prefabStoreName; }
    const std::string& AdditionalPrefabStoreName() const { return _additionalPrefabStoreName; }
    const std::string& ThumbnailName() const { return _thumbnailName; }
    engine::Ref<engine::SceneObject> Prefab() const;
    engine::Ref<engine::SceneObject> PrefabStore() const;
    engine::Ref<engine::SceneObject> AdditionalPrefabStore() const;
    engine::Ref<engine::Texture> Thumbnail() const;
    /// Every part model that the weapon can show, each once.
    std::vector<std::string> AllPartsPrefabsNames() const;
    bool Request();
    void Cache();
    bool IsReady();
    bool IsCached();

    // Handling.
    bool AutomaticFire() const { return _automaticFire; }
    bool Focusable() const { return _focusable; }
    bool AllowedHipShot() const { return _allowHipShot; }
    const engine::Curve& SpreadCurve() const { return _spreadCurve; }
    const engine::Curve& DamageFalloffCurve() const { return _spreadDamageFalloff; }
    const engine::Curve& DamageOverDistanceCurve() const { return _damageOverDistance; }
    Utils::Range SpreadMaxHits() const { return _spreadMaxHits; }
    float SpreadSensivity() const { return _spreadSensivity; }
    float SpreadRecoverSpeed() const { return _spreadRecoverSpeed; }
    bool DisableKillcam() const { return _disableKillcam; }

    // Trying a weapon for one mission by watching a video, in the domestic Android editions.
    bool HasWatchVideo() const { return _hasWatchVideo; }
    bool BeWeaponTrying() const { return _hasWatchVideo; }
    void SetWatchVideoToTry();
    /// Ends the try.
    void SetTry();

    // Stats.
    const Params& BaseParamsABSelector() const;
    const Params& BaseParams() const { return BaseParamsABSelector(); }
    const Params& ABTestBaseParams() const { return _abBaseParams; }
    Params UpgradedParams() const { return GetUpgradedParamsForPart({}, 0); }
    Params MaxedParams() const;
    /// The current stats as if that part had so many more levels.
    Params GetUpgradedParamsForPart(const std::string& partName, int numUpgrades) const;
    Params ABTestUpgradedParams() const;
    Params ABTestMaxedParams() const;
    /// A target equal to its stat's default asks for nothing.
    static Params::Value GetParamDefaultValue(Param param);
    static bool ParamLessIsBetter(Param param) { return param == Param::ReloadTime; }
    /// These two throw std::invalid_argument when `current` is none.
    static bool ParamIsEnough(Param param, Params::Value current, Params::Value target);
    static bool ParamIsDefault(Param param, Params::Value current);

    // Parts.
    Parts PartsUpgradesABSelector() const;
    Parts PartsUpgrades() const { return PartsUpgradesABSelector(); }
    Parts RawPartsUpgrades() const;
    Parts ABTestPartsUpgrades() const;
    engine::Ref<UpgradablePart> GetPartUpgrade(const std::string& partName) const;
    UpgradesLevels& Upgrades() const override;
    /// Answers the levels that it replaces. The parts keep listening to those they were bound to.
    std::shared_ptr<UpgradesLevels> SetUpgrades(std::shared_ptr<UpgradesLevels> levels);
    int TotalUpgrades() const { return Upgrades().Total(); }
    void ComputeUpgradeForPart(Params& stats, const std::string& partName, int numUpgrades) const;
    virtual void ResetParts();
    /// Leaves silencers as they are.
    void MaximizeUpgrades();
    /// The player has bought a step that came with a wait.
    bool HasAnyUpgradeWithDeliveryTime() const;

    // Advice.
    /// Never the silencer, but possibly a part that is maxed out.
    engine::Ref<UpgradablePart> GetBestPartUpgrade(const std::optional<Params>& forParams) const;
    /// The last special operation that the weapon is good enough for when fully upgraded, else the very first.
    engine::Ref<LevelData> LastUsableSpecOps() const;

    // Prices.
    WeaponCurrencyType CurrencyType() const { return _currencyType; }
    float CostMultiplier() const;
    void SetCostMultiplier(float multiplier) { _abTestCostMultiplier = multiplier; }
    std::optional<int> RawSoftCurrencyCost() const;
    std::optional<int> RawHardCurrencyCost() const;
    std::optional<int> IntegralSoftCurrencyCost() const override;
    std::optional<int> IntegralHardCurrencyCost() const override;
    std::optional<int> DiscountedValue(std::optional<int> value) const;
    std::optional<int> SoftCurrencyCost() const override { return DiscountedValue(IntegralSoftCurrencyCost()); }
    std::optional<int> HardCurrencyCost() const override { return DiscountedValue(IntegralHardCurrencyCost()); }
    LItemData BuyItemCost() const override { return _storeInfo.BuyCostItem(); }
    const UPayItem* PayItem() const override { return _storeInfo.PayItem(); }
    engine::TimeSpan DeliveryTime() const override { return _storeInfo.DeliveryTime(); }
    std::optional<int> SkipDeliveryCost() const override { return _storeInfo.SkipDeliveryCost(); }
    float Discount() const override { return _discount; }
    void SetDiscount(float discount) override;
    engine::DateTime DiscountExpireDate() const { return _discountExpireDate; }
    void SetDiscountExpireDate(engine::DateTime date) { _discountExpireDate = date; }
    void BuyApply(int quantity) override { AddAmount(quantity); }
    bool CanBuyApply(int quantity) const override { return CanAdd(quantity); }
    /// The weapon, then its parts.
    std::vector<engine::Ref<IBuyable>> Buyables() override;

    // Tiers. Tier N goes with the Nth region.
    /// "3", or a range such as "2-4".
    const std::string& Tier() const { return _tier; }
    std::vector<int> TierRange() const;
    int MinTier() const { return TierRange().front(); }
    int MaxTier() const { return TierRange().back(); }
    bool HasTierRange() const { return MinTier() != MaxTier(); }
    bool IsTierUsable() const;
    bool LockedByTier() const;
    bool BlockedUseByTier() const;

    // Availability.
    static const WeaponAvailabilityConfig& Config();
    bool LimitedAvailability() const { return !_limitedAvailabilityKey.empty(); }
    bool Available() const;
    bool ForceAvailable() const { return _forceAvailable; }
    void SetForceAvailable(bool available) { _forceAvailable = available; }
    bool ShowLimitedLabel() const { return _showLimitedLabel; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAmountChanged(int oldAmount, int newAmount) override;
    void SaveTo(Framework::SaveObject& save, const Framework::SaveDocument& document) override;
    void LoadFrom(const Framework::SaveObject& save, const Framework::SaveDocument& document) override;

private:
    using OwnedParts = std::vector<std::shared_ptr<UpgradablePart>>;

    std::shared_ptr<UpgradesLevels> CreateUpgradesLevels() const;
    Params WithCurrentLevels(Params stats, const std::string& raisedPart, int extraLevels) const;
    bool IsOnlyBuyableWithHard() const;

    std::string bundleName;
    BuyableInfo _storeInfo;
    WeaponCurrencyType _currencyType = WeaponCurrencyType::HardWeapon;
    Category _category = Category::None;
    bool _isSpecial = false;
    bool _isWeaponVIP = false;
    Params _baseParams;
    Params _abBaseParams;
    OwnedParts _partsUpgrades;
    OwnedParts _abPartsUpgrades;
    std::string _prefabName;
    std::string _prefabStoreName;
    std::string _additionalPrefabStoreName;
    std::string _thumbnailName;
    bool _automaticFire = false;
    bool _focusable = false;
    bool _allowHipShot = false;
    engine::Curve _spreadCurve;
    engine::Curve _spreadDamageFalloff;
    engine::Curve _damageOverDistance;
    Utils::Range _spreadMaxHits;
    float _spreadSensivity = 1;
    float _spreadRecoverSpeed = 0;
    bool _showLimitedLabel = false;
    std::string _tier = "1";
    bool _disableKillcam = false;
    std::string _limitedAvailabilityKey;
    std::string _additionalStoreInfo;
    /// Authored, and read by nothing.
    std::string _bonusGroupString;
    float _abTestCostMultiplier = 1;
    engine::Ref<engine::Texture> _weaponBook;

    bool _forceAvailable = false;
    mutable std::shared_ptr<UpgradesLevels> _upgradeLevels;
    float _discount = 0;
    engine::DateTime _discountExpireDate;
    /// Authored, and read by nothing.
    int MaxWatchVideoTimes = 0;
    int _hasWatchVideoTimes = 0;
    bool _hasWatchVideo = false;
};
