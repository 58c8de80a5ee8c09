#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/app/save/ISaveable.h"
#include "game/content/weapons/WeaponData.h"
#include "game/offers/OfferCard.h"

class ItemData;

/// One weapon of a promotion, and its discount in per cent.
struct WeaponSalePromotionItem {
    static void Reflect(engine::Type<WeaponSalePromotionItem>& type);

    /// Looked up on first use, and kept once found.
    engine::Ref<WeaponData> Weapon() const;

    std::string WeaponId;
    int Discount = 0;

private:
    mutable engine::Ref<WeaponData> _weaponData;
};

/// A named, remotely configured discount on listed weapons, perhaps until a local date and time.
struct WeaponSalePromotion {
    using Item = WeaponSalePromotionItem;

    static void Reflect(engine::Type<WeaponSalePromotion>& type);

    bool HasExpireDate() const { return !ExpiresAt.empty(); }
    /// Local time; none for a text that reads as no date.
    std::optional<engine::DateTime> ExpiresAtTime() const;
    bool IsExpired() const;
    engine::TimeSpan TimeLeft() const;
    int MaxDiscount() const;
    bool HasAvailableWeapons() const;

    std::string PromotionId;
    std::string PromotionTitle;
    std::string PromotionDescription;
    std::string ExpiresAt;
    std::vector<Item> Items;
};

/// The arsenal's rotating sale: a few weapons that the player does not own and cannot yet afford, each at a random
/// discount, limited per category; or, behind a remote switch, one tier of weapons at one discount.
class WeaponSale : public Framework::ISaveable {
public:
    using Card = OfferCard<WeaponData>;
    using Promotion = WeaponSalePromotion;
    using PromotionItem = WeaponSalePromotionItem;

    NESTED_ENUM(SaveTag, CurrentSales, WeaponSale, WeaponID, Discount, LastSessionTime, LastSaleGenerationTime,
                UsableWeaponsBefore);

    struct OneTimeOffersConfig {
        static void Reflect(engine::Type<OneTimeOffersConfig>& type);
        /// The record that stands in while there is no configuration to read.
        static const OneTimeOffersConfig Default;

        bool Enabled = true;
        std::vector<int> Discounts{10, 15, 20, 25, 30};
        std::vector<std::string> Ignored;
        std::vector<float> DeltaRequirements{0.1f, 0.15f, 0.2f};
        std::vector<int> DeltaOrder{0, 2, 1};
        bool OnlyBetterWeapons = true;
        int LastItemIgnoreCount = 2;
        int StartAtLevel = 4;
        float MinutesToReset = 360;
        float SessionThresholdMinutes = 10;
        float WeaponsSalesPercent = 0.3f;
        int MaxSales = 5;
        std::vector<int> MaxSalesPerCategory{2, 2, 1, 1};
        std::vector<int> MaxSelectPerCategory{4, 4, 2, 2};
        float PrevSalesBias = 0.3f;
        bool OverrideSalesEnabled = false;
        int OverrideTier = 4;
        int OverrideDiscount = 50;
        std::vector<Promotion> CustomPromotion;
    };

    /// The record of the remote section "WeaponSale"; the override sale switches itself off in it.
    static OneTimeOffersConfig& Config();

    void OnStartSession();
    void OnEndSession();
    void NewSession();
    void OnFrame();
    void OnMenuLoaded() { CheckInit(); }
    void OnABTestsChanged();
    void OnItemAmountChanged(engine::Ref<ItemData> item, int oldAmount, int newAmount);
    void ArsenalEntered();

    void GenerateNewSales();
    void GenerateOverrideSales();
    static std::vector<Card> SelectCardInCategories(const std::vector<Card>& cards);
    void ApplyDiscounts();
    void CheckAndDoPromotions();
    static bool CheckWeaponUsability(const WeaponData& weapon);
    /// A card's key is the smaller of its deltas; the larger key goes first.
    static bool CompareByDelta(const Card& card1, const Card& card2);

    bool HasSale() const;
    bool HasPromotion() const { return !Config().CustomPromotion.empty(); }
    bool IsOnBlowout() const { return Config().OverrideSalesEnabled; }
    WeaponCategory GetBestSaleCategory() const;
    float GetBestDiscount() const;
    engine::Ref<WeaponData> GetBestDiscountWeapon() const;
    std::vector<Promotion> GetPromotions() const { return Config().CustomPromotion; }
    std::vector<const Promotion*> ValidPromotions() const;
    const std::optional<std::vector<Card>>& Sales() const { return _salesCardList; }

    void Load(const Framework::SaveValue& value, const Framework::SaveDocument& document) override;
    /// None while the override sale is on.
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    void CheckInit();
    std::string UsableWeaponNames() const;

    std::optional<engine::DateTime> _lastSessionTime;
    engine::DateTime _lastSaleGenerationTime;
    std::optional<std::vector<Card>> _salesCardList;
    bool _lastOverride = false;
    std::string _usableWeaponsBefore;
};
