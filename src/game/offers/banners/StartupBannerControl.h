#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

/// Schedules the full-screen offers shown over the menus at start: one a UTC day, in a rotation, and a banner turned
/// down too often is retired until its version is raised. Nothing opens them yet; their state is saved all the same.
class StartupBannerControl : public engine::Component, public Framework::ISaveable {
public:
    NESTED_ENUM(BannerType, Currency, Weapon, Region, Monthly);
    NESTED_ENUM(SaveTag, ShowCount, NextBannerDate, DeclineCounts, DeclineCountsVersion);
    using Parameters = engine::OrderedMap<std::string, std::string>;

    struct BannerVersion {
        static void Reflect(engine::Type<BannerVersion>& type);

        BannerType Type = BannerType::Currency;
        int Version = 0;
    };

    /// Decline counts by banner and version; a count of 0 or none reads as the banner's unversioned count.
    class DeclineCountVersionControl {
    public:
        explicit DeclineCountVersionControl(const StartupBannerControl& control) : _control(control) {}

        int Get(BannerType type) const;
        void Set(BannerType type, int value);
        std::map<BannerType, std::map<int, int>>& Counts() { return _counts; }
        const std::map<BannerType, std::map<int, int>>& Counts() const { return _counts; }

    private:
        const StartupBannerControl& _control;
        std::map<BannerType, std::map<int, int>> _counts;
    };

    struct StartupBannerConfig {
        static void Reflect(engine::Type<StartupBannerConfig>& type);
        /// The record that stands in while there is no configuration to read.
        static const StartupBannerConfig Default;

        bool Enabled = true;
        std::vector<BannerType> BannerOrder{BannerType::Currency, BannerType::Weapon, BannerType::Monthly,
                                            BannerType::Region};
        int BannerMaxDeclineCount = 3;
        int MinLevelToShow = 5;
    };

    static void Reflect(engine::Type<StartupBannerControl>& type);
    static const StartupBannerConfig& Config();

    bool CanShowBanner() const;
    bool HasBannerLeft() const;
    BannerType CurrentBanner() const;
    BannerType BannerTypeToShow();
    static engine::DateTime CurrentDateTimeDay();
    int GetVersion(BannerType type) const;
    int DeclineCount(BannerType type) const { return DeclineCounts().Get(type); }

    void BannerShown(BannerType banner, const Parameters& parameters);
    void AcceptBanner(BannerType banner, const Parameters& parameters);
    void DeclineBanner(BannerType banner, const Parameters& parameters);
    void ConsumeBanner(BannerType banner);

    static bool HasPendingMapPopups();
    static bool CanPlaySpecOps();
    static bool CanPlayFirstSpecOps();

    void Load(const Framework::SaveValue& value, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnWake() override;

private:
    bool IsActive(BannerType banner) const;
    DeclineCountVersionControl& DeclineCounts() const;

    std::vector<BannerVersion> _bannerVersions;
    engine::DateTime _nextBannerDate;
    int _bannerShowIndex = 0;
    std::map<BannerType, int> _declineCounts{
        {BannerType::Currency, 0}, {BannerType::Weapon, 0}, {BannerType::Region, 0}, {BannerType::Monthly, 0}};
    mutable std::unique_ptr<DeclineCountVersionControl> _declineCountsVersion;
    bool _sentCurrentAnalytics = false;
};
