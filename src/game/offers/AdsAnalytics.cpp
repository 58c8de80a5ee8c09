/*
 * Passes interstitial and video ad events on to Analytics unchanged; an absent provider code is
 * forwarded as absent, and neither the location nor the code is checked on the way.
 */
#include "game/offers/AdsAnalytics.h"

#include "game/services/analytics/Analytics.h"

void AdsAnalytics::TrackInterstitialAdEvent(AdEventIntEnum adEvent, const std::string& location,
                                            const std::optional<std::string>& providerCode) {
    Analytics::TrackInterstitialAdEvent(adEvent, location, providerCode);
}

void AdsAnalytics::TrackVideoAdEvent(AdEventVideoEnum adEvent, const std::string& location,
                                     const std::optional<std::string>& providerCode) {
    Analytics::TrackVideoAdEvent(adEvent, location, providerCode);
}
