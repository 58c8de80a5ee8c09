#pragma once

#include <optional>
#include <string>

#include "game/services/analytics/AdEvents.h"

/// The codes of the ad events and ad networks that analytics records, and the entry points that report them. Nothing
/// reports an ad event yet.
struct AdsAnalytics {
    using AdEventIntEnum = ::AdEventIntEnum;
    using AdEventVideoEnum = ::AdEventVideoEnum;

    static constexpr const char* kInterstitialProviderChartboost = "cb";
    static constexpr const char* kIntersticialProviderAppLovin = "al";
    static constexpr const char* kIntersticialProviderInMobi = "im";
    static constexpr const char* kInterstitialProviderAdMob = "am";
    static constexpr const char* kVideoProviderAppLovin = "al";
    static constexpr const char* kVideoProviderVungle = "vu";
    static constexpr const char* kVideoProviderAdColony = "ac";
    /// Videos of our own network.
    static constexpr const char* kVideoProviderHouse = "ho";

    /// "u" for an event that has no code.
    static const char* EventCode(AdEventIntEnum adEvent) { return AdEventCode(adEvent); }
    static const char* VideoEventCode(AdEventVideoEnum adEvent) { return AdEventCode(adEvent); }

    static void TrackInterstitialAdEvent(AdEventIntEnum adEvent, const std::string& location,
                                         const std::optional<std::string>& providerCode);
    static void TrackVideoAdEvent(AdEventVideoEnum adEvent, const std::string& location,
                                  const std::optional<std::string>& providerCode);
};
