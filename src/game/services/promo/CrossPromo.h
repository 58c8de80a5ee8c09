#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
}

/// A campaign for another of the publisher's apps, as its server describes it.
struct CrossPromoCampaign {
    /// For reading one from the server's JSON.
    static void Reflect(engine::Type<CrossPromoCampaign>& type);

    bool HasShown() const;
    void MarkAsShown() const;
    std::string AppUrl() const;
    /// Both are nothing without an id or a picture; the path also for one that would lead out of the cache.
    std::optional<std::string> ImageURL(const std::string& deviceType) const;
    std::optional<std::string> ImageCachePath() const;
    /// A new texture of the cached picture; empty when there is none that can be read.
    engine::Ref<engine::Texture> Texture() const;

    std::string id;
    std::string app_id;
    /// The promoted app's package id.
    std::string bundle;
    std::string image;
    bool active = false;
    int relevance = 1;
    std::string type = "interstitial";
    int close = 5;
    int testGroup = 0;
    bool isReady = false;
};

/// The model of cross-promotion campaigns. Nothing in the game loads any.
class CrossPromo : public engine::Component {
public:
    using Campaign = CrossPromoCampaign;

    struct Config {
        bool Enabled = false;
        float MinIntervalSeconds = 120;
    };

    static constexpr const char* PrefsKeyCacheVersion = "CrossPromo.CacheVersion";
    static constexpr const char* PrefsKeyCacheData = "CrossPromo.CacheData";
    static constexpr unsigned MAX_CAMPAIGNS_REQUEST = 5;

    /// Formats: of device, locale and bundle id; and of campaign id, device type and picture.
    static std::string ConfigFileName();
    static std::string ImageFileName();

    void ShowedBanner() { _lastShowTime = engine::Time::RealNow(); }
    double LastShowTime() const { return _lastShowTime; }

private:
    double _lastShowTime = 0;
};
