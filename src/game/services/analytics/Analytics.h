#pragma once

#include "engine/scene/Component.h"

class IBuyable;
class LevelData;
enum class StoreCurrency;

/// The analytics events of the game.
// TODO(#13)
class Analytics : public engine::Component {
public:
    static void BundleDownloaded(const std::string&) {}
    static void BundleDownloadError(const std::string&, const std::string&) {}
    static void SetRelevantScreen(const std::string&) {}
    static void PlayLevel(LevelData*) {}
    static void SaveGameReset(const std::string&) {}
    static void LogOfferPrint(IBuyable*) {}
    static void RewardBonusStarted() {}
    static void BootTimeInvalidated() {}
    static void LogItemPurchased(IBuyable*, StoreCurrency) {}
    static void LogInstantDeliveryPurchased(IBuyable*, int) {}
};
