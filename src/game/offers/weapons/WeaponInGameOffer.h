#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/app/save/ISaveable.h"
#include "game/offers/OfferCard.h"

class WeaponData;
namespace engine {
template <class T>
class Type;
}  // namespace engine
class LevelData;
namespace Player::Powerup {
class PowerupData;
enum class Powerups;
}  // namespace Player::Powerup

/// Counts mission loads and, every so many, makes a weapon offer due: the cheapest weapon, for the player's wallet,
/// that suits the player's progress.
class WeaponInGameOffer : public Framework::ISaveable {
public:
    using Card = OfferCard<WeaponData>;

    NESTED_ENUM(SaveTag, LastOfferedItems, PlayCount, CanShowOffer, CurrentMaxPlayCount, LastSessionTime);

    struct OneTimeOffersConfig {
        static void Reflect(engine::Type<OneTimeOffersConfig>& type);
        /// The record that stands in while there is no configuration to read.
        static const OneTimeOffersConfig Default;

        bool Enabled = true;
        std::vector<std::string> Ignored;
        int LastItemIgnoreCount = 2;
        int LevelNumberToStartCount = 4;
        int PlayCountStart = 0;
        int MaxOffersPerSession = 5;
        std::vector<int> MaxPlayCounts{10, 10, 10, 15};
        float SessionThresholdMinutes = 5;
        int MaxOffersToReset = 3;
    };

    static const OneTimeOffersConfig& Config();

    int OfferShowCount() const { return _offerShowCount; }
    void SetOfferShowCount(int count) { _offerShowCount = count; }
    int CurrentPlayCountIndex() const { return _currentMaxPlayCountIndex; }
    void SetCurrentPlayCountIndex(int index);
    engine::Ref<WeaponData> CurrentOffer() const { return _currentOffer; }
    int PlayCount() const { return _playCount; }
    void SetPlayCount(int count);
    int MaxPlayCount() const;
    bool CanShowOffer() const { return _canShowOffer; }
    void SetCanShowOffer(bool due) { _canShowOffer = due; }
    const std::vector<std::string>& LastOfferedItemIDs() const { return _lastOfferedItemIDs; }

    void OnLevelLoaded(const std::string& levelName, int levelNumber);
    void OnStartSession();
    void OnEndSession();
    void NewSession() { _offerShowCount = 0; }

    engine::Ref<WeaponData> GenerateWeaponOffer();
    std::optional<Card> GetWeaponOffer(float softAmount, float hardAmount) const;
    static bool CheckWeaponUsability(const WeaponData& weapon);
    void UpdateHistory(const WeaponData& offeredWeapon);

    void Load(const Framework::SaveValue& value, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    std::vector<std::string> _lastOfferedItemIDs;
    int _playCount = -1;
    bool _canShowOffer = false;
    engine::Ref<WeaponData> _currentOffer;
    int _currentMaxPlayCountIndex = 0;
    std::optional<engine::DateTime> _lastSessionTime;
    int _offerShowCount = 0;
};

/// Offers a level's recommended powerup to a player who keeps losing it, at most once in a while.
class PowerupOffer {
public:
    struct PowerupOfferConfig {
        static void Reflect(engine::Type<PowerupOfferConfig>& type);
        /// The record that stands in while there is no configuration to read.
        static const PowerupOfferConfig Default;

        bool Enabled = true;
        float TimeInterval = 200;
        int NumLossToShow = 2;
    };

    static const PowerupOfferConfig& Config();

    bool CanShowOffer() const;
    static const std::type_info* GetPowerupType(Player::Powerup::Powerups powerup);
    engine::Ref<Player::Powerup::PowerupData> GetPowerupOffer(LevelData& level);

private:
    /// Seconds of real time; 0 for never.
    float _lastShowTime = 0;
};
