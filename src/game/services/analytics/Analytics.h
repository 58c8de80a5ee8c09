#pragma once

#include "engine/scene/Component.h"

class IBuyable;
class LevelData;
enum class StoreCurrency;
struct WeaponSalePromotion;

/// The analytics events of the game.
// TODO(#13)
class Analytics : public engine::Component {
public:
    static void CurrencyVariation(const std::string& /*kind*/, const std::string& /*source*/, int /*delta*/,
                                  int /*balance*/) {}
    static void LoseLevel(LevelData*, const std::string& /*failMessage*/) {}
    static void LogPPStatus(LevelData*) {}
    static void CompletedLevel(LevelData*) {}
    static void WinLevel(LevelData*) {}
    static void StartLevel(LevelData*) {}
    static void BundleDownloaded(const std::string&) {}
    static void BundleDownloadError(const std::string&, const std::string&) {}
    static void SetRelevantScreen(const std::string&) {}
    static void PlayLevel(LevelData*) {}
    static void SaveGameReset(const std::string&) {}
    static void LogOfferPrint(IBuyable*) {}
    static void AcceptOffer() {}
    static void DeclineOfferAttempt() {}
    static void DeclineOffer() {}
    static void SetCurrentPromotion(const WeaponSalePromotion*) {}
    static void PressedUpgradesFromRecommmended() {}
    static void PressedArsenalFromRecommended() {}
    static void RewardBonusStarted() {}
    static void PromoBannerShowed(const std::string&, const std::string&) {}
    static void PromoBannerAccepted(const std::string&, const std::string&) {}
    static void PromoBannerCancel(const std::string&, const std::string&) {}
    static void BootTimeInvalidated() {}
    static void LogItemPurchased(IBuyable*, StoreCurrency) {}
    static void LogInstantDeliveryPurchased(IBuyable*, int) {}
};
