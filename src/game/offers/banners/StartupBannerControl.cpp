/*
 * Decides whether a start-up banner may appear and which one comes next, and keeps the decline
 * counts that retire banners. The methods build on each other in the order CanShowBanner,
 * BannerTypeToShow, BannerShown, then AcceptBanner or DeclineBanner. The show index, the next
 * allowed time and the decline counts pass through Load and Save. The flag that limits analytics
 * to one answer per showing is not saved.
 */
#include "game/offers/banners/StartupBannerControl.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveUtils.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/daily/DailyMission.h"
#include "game/services/analytics/Analytics.h"

REGISTER_TYPE(StartupBannerControl);

namespace {

using BannerType = StartupBannerControl::BannerType;

// Needs a user with at least one region, as neither is checked here.
RegionData& FirstRegion() {
    return *App::User()->Regions()[0];
}

int FirstRegionProgress() {
    return FirstRegion().NormalLevels().Top()->Number();
}

// A missing weapon or level counts as not beaten, so callers may pass an empty reference.
bool SelectedWeaponBeats(const engine::Ref<LevelData>& level) {
    const engine::Ref<WeaponData> weapon = App::User()->SelectedWeapon();
    return weapon && level && weapon->UpgradedParams().IsBetterThan(level->WeaponRequirements());
}

}  // namespace

void StartupBannerControl::BannerVersion::Reflect(engine::Type<BannerVersion>& type) {
    type.Field("Type", &BannerVersion::Type).Field("Version", &BannerVersion::Version);
}

void StartupBannerControl::StartupBannerConfig::Reflect(engine::Type<StartupBannerConfig>& type) {
    type.Field("Enabled", &StartupBannerConfig::Enabled)
        .Field("BannerOrder", &StartupBannerConfig::BannerOrder)
        .Field("BannerMaxDeclineCount", &StartupBannerConfig::BannerMaxDeclineCount)
        .Field("MinLevelToShow", &StartupBannerConfig::MinLevelToShow);
}

void StartupBannerControl::Reflect(engine::Type<StartupBannerControl>& type) {
    type.Field("_bannerVersions", &StartupBannerControl::_bannerVersions);
}

const StartupBannerControl::StartupBannerConfig StartupBannerControl::StartupBannerConfig::Default{};

const StartupBannerControl::StartupBannerConfig& StartupBannerControl::Config() {
    return RemoteConfig::GetOrDefault<StartupBannerConfig>("StartupBanner");
}

// Prefers the count of the banner's current version. With an unversioned count of 2 and nothing
// stored for version 1, this returns 2, and the next decline stores 3 under version 1.
int StartupBannerControl::DeclineCountVersionControl::Get(BannerType type) const {
    const auto versions = _counts.find(type);
    if (versions != _counts.end()) {
        const auto count = versions->second.find(_control.GetVersion(type));
        if (count != versions->second.end() && count->second != 0) return count->second;
    }
    return _control._declineCounts.at(type);
}

void StartupBannerControl::DeclineCountVersionControl::Set(BannerType type, int value) {
    _counts[type][_control.GetVersion(type)] = value;
}

void StartupBannerControl::OnWake() {
    DeclineCounts();
}

// Creates the table on first use, so Load and the const readers work whether or not OnWake has
// run. The table keeps a reference to this control, which owns it.
StartupBannerControl::DeclineCountVersionControl& StartupBannerControl::DeclineCounts() const {
    if (!_declineCountsVersion) _declineCountsVersion = std::make_unique<DeclineCountVersionControl>(*this);
    return *_declineCountsVersion;
}

int StartupBannerControl::GetVersion(BannerType type) const {
    const auto found = std::find_if(_bannerVersions.begin(), _bannerVersions.end(),
                                    [type](const BannerVersion& version) { return version.Type == type; });
    // A banner without an entry has version 0, and the first of several matching entries wins.
    return found == _bannerVersions.end() ? 0 : found->Version;
}

bool StartupBannerControl::CanShowBanner() const {
    if (TestController::Switches().beClosePushGift || !Config().Enabled) return false;
    if (!(AppDateTime::UtcNow() > _nextBannerDate) || !HasBannerLeft() || App::IsFirstSession()) return false;
    // The level must be passed, not just reached: with a minimum of 5, progress 5 is refused and 6
    // is accepted.
    return FirstRegionProgress() > Config().MinLevelToShow && !HasPendingMapPopups();
}

bool StartupBannerControl::IsActive(BannerType banner) const {
    if (banner == BannerType::Monthly && !App::MonthlyCardsEnabled()) return false;
    // With a maximum of 3, counts 0 to 2 keep the banner in rotation and the third decline retires
    // it.
    return DeclineCount(banner) < Config().BannerMaxDeclineCount;
}

bool StartupBannerControl::HasBannerLeft() const {
    const auto& order = Config().BannerOrder;
    return std::any_of(order.begin(), order.end(), [this](BannerType banner) { return IsActive(banner); });
}

StartupBannerControl::BannerType StartupBannerControl::CurrentBanner() const {
    const auto& order = Config().BannerOrder;
    // Guards the modulo below, which would otherwise divide by zero.
    if (order.empty()) throw std::out_of_range("The startup banner rotation is empty");
    // The index keeps growing and is wrapped only here. In the default order of four, index 5
    // gives position 1, the Weapon banner.
    return order.at(static_cast<std::size_t>(_bannerShowIndex) % order.size());
}

// Moves the index past retired banners, for at most one full turn. If Currency is retired at index
// 0, the index becomes 1 and Weapon is returned. When every banner is retired the loop still ends
// and returns a retired one, so HasBannerLeft has to be checked first.
StartupBannerControl::BannerType StartupBannerControl::BannerTypeToShow() {
    for (std::size_t step = 0; step < Config().BannerOrder.size() && !IsActive(CurrentBanner()); ++step)
        ++_bannerShowIndex;
    return CurrentBanner();
}

engine::DateTime StartupBannerControl::CurrentDateTimeDay() {
    // Marks the bare date as UTC explicitly, since it is compared with UtcNow in CanShowBanner.
    return AppDateTime::UtcNow().Date().WithKind(engine::DateTimeKind::Utc);
}

void StartupBannerControl::BannerShown(BannerType banner, const Parameters& parameters) {
    ++_bannerShowIndex;
    // The next banner waits for the coming UTC midnight, not for 24 hours: one shown at 15:00
    // blocks the following nine hours. Both this and the index are set before SaveGame so that the
    // save holds them.
    _nextBannerDate = CurrentDateTimeDay().AddDays(1);
    App::SaveGame();
    // Opens a new showing, for which one accept or cancel event may be sent.
    _sentCurrentAnalytics = false;
    Analytics::PromoBannerShowed(engine::EnumName(banner), parameters);
}

void StartupBannerControl::AcceptBanner(BannerType banner, const Parameters& parameters) {
    // Only the first answer to a showing reaches analytics; a decline that follows an accept sends
    // no event but still raises the decline count.
    if (!_sentCurrentAnalytics) Analytics::PromoBannerAccepted(engine::EnumName(banner), parameters);
    _sentCurrentAnalytics = true;
    App::SaveGame();
}

void StartupBannerControl::DeclineBanner(BannerType banner, const Parameters& parameters) {
    if (!_sentCurrentAnalytics) Analytics::PromoBannerCancel(engine::EnumName(banner), parameters);
    _sentCurrentAnalytics = true;
    // Reads through the fallback and writes to the current version, so an unversioned count
    // carries on instead of restarting at 1.
    DeclineCounts().Set(banner, DeclineCount(banner) + 1);
    App::SaveGame();
}

void StartupBannerControl::ConsumeBanner(BannerType banner) {
    // A count equal to the maximum already fails the check in IsActive, so the banner retires at
    // once for its current version.
    DeclineCounts().Set(banner, Config().BannerMaxDeclineCount);
}

// Tells whether the map has a popup of its own waiting, in which case CanShowBanner holds the
// banner back. Up to level 4 none is considered.
bool StartupBannerControl::HasPendingMapPopups() {
    if (FirstRegionProgress() <= 4) return false;
    const UserSelf::Profile& user = *App::User();
    const LevelList& specials = FirstRegion().SpecialLevels();
    const bool firstSpecialWon = specials.IsLevelComplete(0);
    // Either the second special level or progress beyond level 20 makes this one due; indices into
    // the special levels start at 0.
    if (!user.MultiKillNotify() && (specials.IsLevelComplete(1) || FirstRegionProgress() > 20)) return true;
    const engine::Ref<DailyMission> daily = App::GetDailyMission();
    if (!user.DailyNotify() && daily && daily->DailyMissionsEnabled()) return true;
    if (!user.SpecOpsNotify() && firstSpecialWon && CanPlaySpecOps()) return true;
    // This flag works the other way round from the three above: true means a popup is waiting.
    if (user.RegionUnlockNotify()) return true;
    return !firstSpecialWon && CanPlayFirstSpecOps();
}

// Looks at the top special level of the top region, while CanPlayFirstSpecOps looks at the first
// special level of the first region.
bool StartupBannerControl::CanPlaySpecOps() {
    return SelectedWeaponBeats(App::User()->Regions().Top()->SpecialLevels().Top());
}

bool StartupBannerControl::CanPlayFirstSpecOps() {
    if (FirstRegionProgress() <= 4) return false;
    // From level 21 the weapon no longer matters; on levels 5 to 20 it must beat the level's
    // requirements.
    if (FirstRegionProgress() > 20) return true;
    return SelectedWeaponBeats(FirstRegion().SpecialLevels()[0]);
}

// Scalar members absent from the save keep their present values.
void StartupBannerControl::Load(const Framework::SaveValue& value, const Framework::SaveDocument&) {
    if (!value.IsObject()) return;
    if (value.Has(SaveTag::ShowCount)) _bannerShowIndex = value[SaveTag::ShowCount].ToInt();
    if (value.Has(SaveTag::NextBannerDate))
        _nextBannerDate = Framework::SaveUtils::LoadDateTime(value[SaveTag::NextBannerDate]);
    const auto& counts = value[SaveTag::DeclineCounts].Elements();
    for (std::size_t index = 0; index < counts.Count(); ++index) {
        // The position in the array is the enum's numeric value, so reordering BannerType would
        // hand saved counts to other banners. Positions without an entry in the map are ignored.
        const auto type = static_cast<BannerType>(index);
        if (_declineCounts.contains(type)) _declineCounts[type] = counts[index].ToInt();
    }
    if (!value[SaveTag::DeclineCountsVersion].IsObject()) return;
    auto& versioned = DeclineCounts().Counts();
    // Saved versions replace the table instead of merging with it; a save without them leaves it
    // untouched.
    versioned.clear();
    for (const auto& [name, versions] : value[SaveTag::DeclineCountsVersion].Entries()) {
        const std::optional<BannerType> type = engine::ParseEnum<BannerType>(name);
        // Skips names that match no banner, so one unknown entry does not stop the rest from
        // loading.
        if (!type || !versions.IsObject()) continue;
        auto& inner = versioned[*type];
        for (const auto& [versionText, count] : versions.Entries()) {
            int version = 0;
            const char* end = versionText.data() + versionText.size();
            // Takes a key only when the number spans the whole text: "12" is stored as version 12,
            // while "12a" stops early and is skipped.
            if (std::from_chars(versionText.data(), end, version).ptr == end) inner[version] = count.ToInt();
        }
    }
}

Framework::SaveValue StartupBannerControl::Save(const Framework::SaveDocument&) {
    Framework::SaveObject object;
    object.Set(SaveTag::ShowCount, _bannerShowIndex);
    // A default date means no banner has set a limit yet, so the key is left out and Load keeps
    // the default.
    if (_nextBannerDate != engine::DateTime())
        object.Set(SaveTag::NextBannerDate, Framework::SaveUtils::SaveDateTime(_nextBannerDate));
    Framework::SaveArray counts;
    // Throws if a banner type has no entry in _declineCounts, so a new type must be added to that
    // map as well.
    for (const BannerType type : engine::EnumValues<BannerType>()) counts.Add(_declineCounts.at(type));
    object.Set(SaveTag::DeclineCounts, std::move(counts));
    Framework::SaveObject versioned;
    for (const auto& [type, versions] : DeclineCounts().Counts()) {
        Framework::SaveObject inner;
        for (const auto& [version, count] : versions) inner.Set(std::to_string(version), count);
        // Keyed by name, unlike the array above, so these counts survive a reordering of the enum
        // but not a renaming.
        versioned.Set(engine::EnumName(type), std::move(inner));
    }
    object.Set(SaveTag::DeclineCountsVersion, std::move(versioned));
    return object;
}
