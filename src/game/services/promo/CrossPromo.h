#pragma once

#include <optional>

#include "engine/core/Enum.h"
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
        static const Config Default;

        bool Enabled = false;
        float MinIntervalSeconds = 120;
    };

    /// How a campaign record meets JSON: an enumeration goes by its name, and a text read into one, or into an
    /// optional one, is parsed by name. Everything else is read as the record's fields say.
    class EnumSupportedStrategy {
    public:
        static const EnumSupportedStrategy& Instance() {
            static const EnumSupportedStrategy strategy;
            return strategy;
        }
        template <engine::NamedEnum E>
        std::string Write(E value) const {
            return engine::EnumName(value);
        }
        template <engine::NamedEnum E>
        std::optional<E> Read(std::string_view text) const {
            return engine::ParseEnum<E>(text);
        }
    };

    static constexpr const char* PrefsKeyCacheVersion = "CrossPromo.CacheVersion";
    static constexpr const char* PrefsKeyCacheData = "CrossPromo.CacheData";
    static constexpr unsigned MAX_CAMPAIGNS_REQUEST = 5;

    /// Formats: of device, locale and bundle id; and of campaign id, device type and picture.
    static std::string ConfigFileName();
    static std::string ImageFileName();

    void ShowedBanner() { _lastShowTime = engine::Time::RealNow(); }
    double LastShowTime() const { return _lastShowTime; }

protected:
    void OnWake() override { _objectCache.emplace(); }

private:
    // Where a loaded campaign list would go; nothing in the game fetches one.
    [[maybe_unused]] bool _downloading = false;
    [[maybe_unused]] float _downloadTime = 0;
    std::string _data;
    std::vector<Campaign> _campaignsList;
    std::optional<std::map<std::string, std::string>> _objectCache;
    double _lastShowTime = 0;
};
