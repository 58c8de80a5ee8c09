/*
 * Makes the one-time weapon offer out of two parts. FixedWeaponOffers walks a configured list and
 * keeps the entry being tried apart from the last one shown, so an attempt can be abandoned.
 * OneTimeOffer owns it, falls back on generated cards, and keeps the history that both kinds of
 * offer add to. CanShowOffer is a separate question: the methods that make an offer do not ask it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/app/save/ISaveable.h"
#include "game/offers/OfferCard.h"

class WeaponData;

/// The weapon of the player's inventory with that unique id, or none.
engine::Ref<WeaponData> FindOfferWeapon(const std::string& uniqueId);

/// A short, remotely configured list of weapon offers that come before the generated ones, each at most once, in
/// list order.
class FixedWeaponOffers : public Framework::ISaveable {
public:
    using Card = OfferCard<WeaponData>;

    struct Config {
        struct FixedWeaponConfig {
            static void Reflect(engine::Type<FixedWeaponConfig>& type);

            std::string WeaponId;
            /// The highest discount this entry may give, and the last digit its discount keeps.
            int Discount = 0;
        };

        static void Reflect(engine::Type<Config>& type);
        /// The record that stands in while there is no configuration to read.
        static const Config Default;

        // A weapon may stand here twice: if it is still not owned when the walk reaches the third
        // entry, it can be offered again at up to 82.
        std::vector<FixedWeaponConfig> Weapons{{"412ab9ec", 70}, {"d1f1caf7", 80}, {"412ab9ec", 82}};
        // An entry is passed over when fitting its discount to the balance takes it below this.
        int MinDiscount = 50;
    };

    static const Config& GetConfig();

    // Call this before each attempt and OnDidShow after a shown one; if no fixed entry was picked
    // in between, OnDidShow changes nothing.
    void OnWillTryToShow() { _currentFixedOfferIndex = _lastShowedFixedOfferIndex; }
    void OnDidShow() { _lastShowedFixedOfferIndex = _currentFixedOfferIndex; }
    std::optional<Card> GetFixedWeaponOffer(int softAmount, int hardAmount);
    static std::optional<Card> TestFixedOffer(const Config::FixedWeaponConfig& entry, int playerSoft, int playerHard);
    static int LargestDiscountWhichUserCantPurchase(int playerSoft, int playerHard, int valueSoft, int valueHard,
                                                    int discount);
    static float LargestDiscountPossible(int userMoney, int weaponPrice);
    static int MultipleOfTen(float value, int discount);
    static int ValueOrMax(std::optional<int> value);

    void Load(const Framework::SaveValue& value, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    // Index into Weapons, −1 before the first fixed offer. It is saved as a bare position, so
    // reordering the configured list changes which entries are still to come.
    int _lastShowedFixedOfferIndex = -1;
    int _currentFixedOfferIndex = -1;
};

/// Picks the one discounted weapon put in front of the player after a mission or when a new region opens: one that
/// the player almost, but not quite, can afford.
class OneTimeOffer : public Framework::ISaveable {
public:
    using Card = OfferCard<WeaponData>;
    using CardFilter = bool (*)(const Card&);

    // The total of shown offers is stored under CurrentMaxPlayCount.
    NESTED_ENUM(SaveTag, FixedOffer, LastOfferedItems, LastOfferedDiscounts, CurrentDeltaRequirement, PlayCount,
                CanShowOffer, CurrentMaxPlayCount, LastSessionTime);

    struct OneTimeOffersConfig {
        /// The record this offer runs on.
        static const OneTimeOffersConfig Default;

        bool Enabled = true;
        std::vector<int> Discounts{50, 60, 70, 80};
        std::vector<int> DiscountsWithMoney{10, 15, 20};
        std::vector<std::string> Ignored;
        std::vector<std::string> IgnoredWithMoney;
        // Targets for the price delta, used in turn: 0.8 asks for a discounted price 1.8 times the
        // balance.
        std::vector<float> DeltaRequirements{0.8f, 0.85f, 0.9f};
        std::vector<int> DeltaOrder{0, 2, 1};
        // Lengths of the two histories: GenerateOffer's generated cards leave out the last two
        // weapons and the last discount.
        int LastItemIgnoreCount = 2;
        int LastDiscountIgnoreCount = 1;
        int LevelNumberToStartCount = 4;
        // NewSession subtracts this from the current requirement to find how much of the play
        // count survives.
        int MinPlayCountToShow = 4;
        int MaxOffersPerSession = 1;
        // Indexed by the number of offers shown; the last entry serves for all later ones.
        std::vector<int> PlayCountRequirements{0, 2};
        float SessionThresholdMinutes = 10;
        float WithMoneyOfferChance = 0.3f;
        // Indexed by the number of the player's top region; a region without a row gets no offer.
        std::vector<std::vector<std::string>> NewRegionOffers{
            {"afd59563", "d1f1caf7"}, {"9e030dd4", "f2edccf8"}, {"bfdc0020", "cc6578cf"}, {"2d72e420", "47a258af"}};
    };

    static const OneTimeOffersConfig& Config();

    /// Each read makes, records and saves a new offer: read it only when one is to be shown.
    engine::Ref<WeaponData> WeaponOneTimeOffer();
    engine::Ref<WeaponData> WeaponNewRegionOffer();
    engine::Ref<WeaponData> CurrentOffer() const;
    engine::Ref<WeaponData> OverrideArsenalOffer() const { return _overrideArsenalOffer; }
    void SetOverrideArsenalOffer(engine::Ref<WeaponData> weapon) { _overrideArsenalOffer = weapon; }

    int CurrentPlayCountRequirement() const;
    bool CanShowOffer() const { return _playCount >= CurrentPlayCountRequirement(); }
    float DeltaReq() const;
    int PlayCount() const { return _playCount; }
    void SetPlayCount(int count);
    int TotalShowedOfferCount() const { return _totalShowedOfferCount; }
    void SetTotalShowedOfferCount(int count);
    int SessionOfferShowCount() const { return _sessionOfferShowCount; }
    const std::vector<std::string>& LastOfferedItemIDs() const { return _lastOfferedItemIDs; }
    const std::vector<int>& LastOfferedDiscounts() const { return _lastOfferedDiscounts; }
    void SetLastSessionTime(engine::DateTime time) { _lastSessionTime = time; }

    void OnLevelLoaded(const std::string& levelName, int levelNumber);
    void OnStartSession();
    void NewSession();

    std::optional<Card> GenerateOffer() const;
    std::optional<Card> GetWeaponOffer(float softAmount, float hardAmount, const std::vector<std::string>& ignoreList,
                                       float delta, const std::vector<int>& discounts, CardFilter filter) const;
    void GenerateCards(std::vector<Card>& cards, float softAmount, float hardAmount,
                       const engine::Ref<WeaponData>& weapon, const std::vector<int>& discounts,
                       CardFilter filter) const;
    static std::optional<Card> GetBestDeltaCard(const std::vector<Card>& cards, float deltaReq);
    std::optional<Card> GetNewRegionWeaponOffer(float softAmount, float hardAmount) const;
    bool ShouldNotShow(const WeaponData& weapon) const;
    static bool CheckWeaponUsability(const WeaponData& weapon);
    // A filter returns true for a card to be dropped, so this one leaves weapons the player cannot
    // pay for yet.
    static bool FilterWeaponsThatUserCantBuy(const Card& card);
    static bool FilterWeaponsThatUserCanBuy(const Card& card);

    void Load(const Framework::SaveValue& value, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    void PrepareToShow();
    void UpdateHistory(const Card& card);
    void SaveAndReset();

    std::vector<std::string> _lastOfferedItemIDs;
    std::vector<int> _lastOfferedDiscounts;
    // Index into DeltaRequirements. Load and UpdateHistory keep it in range, because DeltaReq
    // reads with at(), which throws otherwise.
    int _currentDeltaRequirement = 0;
    int _playCount = 0;
    // The card of the latest attempt; it is not saved, so it starts empty after a launch.
    std::optional<Card> _currentOffer;
    int _totalShowedOfferCount = 0;
    // Set through SetLastSessionTime and not saved; while it is empty, the next start counts as a
    // new session.
    std::optional<engine::DateTime> _lastSessionTime;
    int _sessionOfferShowCount = 0;
    FixedWeaponOffers _fixedOffers;
    // Set and read through its accessors; the code that chooses an offer does not look at it.
    engine::Ref<WeaponData> _overrideArsenalOffer;
};
