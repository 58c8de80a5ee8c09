#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/app/remoteoffer/BannerDescriptor.h"

/// The client of the offers service. It fetches no banner itself; for one that it is given, it downloads the picture,
/// reports the player's answer and remembers the outcome in the save.
class RemoteOffer : public engine::Component, public Framework::ISaveable {
public:
    using ActionType = BannerActionType;
    using BannerDescriptor = ::BannerDescriptor;
    using BannerItem = ::BannerItem;
    using BannerStatus = ::BannerStatus;

    NESTED_ENUM(SaveTag, BannerStatus);

    /// The remote configuration's section "RemoteOffer".
    struct RemoteOfferConfig {
        static void Reflect(engine::Type<RemoteOfferConfig>& type);

        /// The record that stands in while there is no configuration to read.
        static const RemoteOfferConfig Default;

        bool Enabled = false;
        float ExpireInterval = 900;
    };

    engine::Event<> BannerDownloaded;

    static const RemoteOfferConfig& Config();
    /// Null for an empty or undecodable text.
    static std::shared_ptr<BannerDescriptor> Decode(const std::string& json);

    std::shared_ptr<BannerDescriptor> DownloadedBanner() const { return _downloadedBanner; }
    bool HasBannerDownloaded() const { return _downloadedBanner != nullptr; }
    /// Where a fetch would hand its banner over: links it to its saved status and raises BannerDownloaded.
    void SetDownloadedBanner(std::shared_ptr<BannerDescriptor> banner);
    void ClearBanner() { _downloadedBanner.reset(); }
    std::shared_ptr<BannerStatus> FindStatusByID(const std::string& id) const;

    engine::Routine DownloadImage();
    /// Reports the banner as claimed or ignored. `attempts` gets the number of requests after each that failed.
    engine::Routine SendOfferResult(bool claimed, engine::Callback<bool> result = {},
                                    engine::Callback<int> attempts = {});

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    /// The state of a fetch, which nothing starts yet.
    [[maybe_unused]] bool _downloading = false;
    [[maybe_unused]] float _downloadTime = 0;
    std::string _data;
    std::vector<std::shared_ptr<BannerStatus>> _bannerStatusList;
    std::shared_ptr<BannerDescriptor> _downloadedBanner;
};
