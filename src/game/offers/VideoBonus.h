#pragma once

#include <string>
#include <vector>

#include "game/app/save/ISaveable.h"

class ItemData;

/// A VIP pack's record, which carries nothing yet.
struct VIPPackData {};

/// Counts loaded levels and marks when a video gift may be offered. Its state lives for one run of the game.
class VideoBonus : public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, PlayCount, CanShowOffer, CurrentMaxPlayCount, LastGivenItem);

    struct VideoBonusConfig {
        static void Reflect(engine::Type<VideoBonusConfig>& type);
        /// The record that stands in while there is no configuration to read.
        static const VideoBonusConfig Default;

        bool Enabled = true;
        int LevelNumberToStartCount = 15;
        std::vector<int> MaxPlayCounts{5, 7, 10, 15};
        std::vector<int> SoftCurrencies{500, 1000};
        std::vector<int> HardCurrencies{2};
        int HardOnlyRegion = 2;
    };

    struct VideoGift {
        engine::Ref<ItemData> Item;
        int Amount = 0;
    };

    static const VideoBonusConfig& Config();

    bool CanShowOffer() const { return _canShowOffer; }
    int PlayCount() const { return _playCount; }
    void SetPlayCount(int count);
    int MaxPlayCount() const;
    int CurrentPlayCountIndex() const { return _currentMaxPlayCountIndex; }
    void SetCurrentPlayCountIndex(int index);

    /// No gift is configured: the hub's interstitial asks and gives nothing.
    VideoGift GetGift() const { return {}; }
    VideoGift GetCurrencyGift() const;
    VideoGift GetPowerupGift();
    void ShowedGift();
    void OnLevelLoaded(const std::string& levelName, int levelNumber);

    void Load(const Framework::SaveValue& value, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    int _playCount = 0;
    int _currentMaxPlayCountIndex = 0;
    bool _canShowOffer = false;
    engine::Ref<ItemData> _lastGivenItem;
    engine::Ref<ItemData> _currentGiftItem;
};
