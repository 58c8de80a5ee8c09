/*
 * Turns game happenings outside ordinary level play (ads, promo banners, cross promotion, bonuses,
 * social login, gifts, tournaments) into named events with a table of text values. Most methods
 * build the table on the spot and hand it to Record; those that need longer descriptions of the
 * player's progress fill it in a callback given to Compose. Two pieces of state in Preferences
 * outlast a call: the banner sequence number, and the energy source that a closed video leaves for
 * the level funnel.
 */
#include "engine/core/NumberText.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "game/content/items/ItemData.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsTexts.h"
#include "game/services/promo/CrossPromo.h"

namespace {

using engine::ToText;

constexpr const char* kBannerSequenceKey = "BannerSeq";

// The common shape of both ad events: the callers differ only in the type, "i" for interstitials
// and "v" for videos, and in their own set of event codes.
AnalyticsTable AdTable(const char* type, const char* event, const std::string& location, const std::string& provider) {
    return {{"ad_type", type},
            {"ad_provider", provider},
            {"ad_event", event},
            {"ad_location", location},
            {"device", engine::Device::Get().model}};
}

// Reads the sequence number without changing it, so an accept or a cancel carries the number of
// the banner counted last. The caller's extra entries are set after the two fixed ones.
AnalyticsTable BannerTable(const std::string& type, const AnalyticsTable& extra) {
    AnalyticsTable table = {{"product", type}, {"seq", ToText(engine::Preferences::Get().GetInt(kBannerSequenceKey))}};
    for (const auto& [key, value] : extra) table.Set(key, value);
    return table;
}

// Shared by display, accept and dismiss, so the three events describe a campaign with the same
// keys and can be compared field by field.
AnalyticsTable CampaignTable(const CrossPromoCampaign& campaign) {
    return {{"order", ToText(campaign.relevance)},
            {"type", campaign.type},
            {"incent", "none"},
            {"creative", campaign.image},
            {"bundle", campaign.bundle}};
}

// Adds to a table that Compose supplies instead of building one. The weapon is the one selected at
// the moment of the call and reads "None_00" when there is none.
void AddTournamentMission(AnalyticsTable& table, int difficultyLevel, const std::string& missionDesc) {
    table.Set("DifficultyLevel", ToText(difficultyLevel));
    table.Set("Weapon", AnalyticsTexts::SelectedWeaponText());
    table.Set("LevelDesc", missionDesc);
}

}  // namespace

void Analytics::TrackInterstitialAdEvent(AdEventIntEnum adEvent, Text location,
                                         const std::optional<std::string>& providerCode) {
    // Without a provider code there is nothing to attribute the ad to, and no event is recorded.
    if (providerCode) Record("Ad", AdTable("i", AdEventCode(adEvent), location, *providerCode));
}

void Analytics::TrackVideoAdEvent(AdEventVideoEnum adEvent, Text location,
                                  const std::optional<std::string>& providerCode) {
    // Leaves before the funnel update below as well, so a video without a provider code does not
    // change the recorded energy source.
    if (!providerCode) return;
    Record("Ad", AdTable("v", AdEventCode(adEvent), location, *providerCode));
    engine::Preferences& preferences = engine::Preferences::Get();
    // Tells the level funnel that energy came from a video. LogPPStatus resets the value to
    // "Waited" and LogPPSolution reports it; "Refill" outranks "Video", so a video closed after a
    // refill leaves it alone. Other video events do not touch it.
    if (adEvent == AdEventVideoEnum::AdEventVideoClosed && preferences.GetString(FunnelEnergyKey) != "Refill")
        preferences.SetString(FunnelEnergyKey, "Video");
}

// Stores the new number without calling Save here.
void Analytics::IncrementBannerSeq() {
    engine::Preferences::Get().SetInt(kBannerSequenceKey, engine::Preferences::Get().GetInt(kBannerSequenceKey) + 1);
}

void Analytics::PromoBannerShowed(Text type, const AnalyticsTable& extra) {
    // Must come before BannerTable reads the counter. From a stored 4, this banner is shown with
    // seq 5, and its accept or cancel also reports 5 as long as no other banner is counted in
    // between.
    IncrementBannerSeq();
    Record("PopupPromo_Show", BannerTable(type, extra));
}

void Analytics::PromoBannerAccepted(Text type, const AnalyticsTable& extra) {
    Record("PopupPromo_Accept", BannerTable(type, extra));
}

void Analytics::PromoBannerCancel(Text type, const AnalyticsTable& extra) {
    Record("PopupPromo_Cancel", BannerTable(type, extra));
}

void Analytics::PromotionClicked(Text promoID, Text location) {
    Record("CustomPromo_Clicked", {{"promo", promoID}, {"location", location}});
}

void Analytics::PacksStoreOpened(Text fromLocation) {
    Record("PacksStoreOpened", {{"FromLocation", fromLocation}});
}

void Analytics::CrossPromoDisplay(const CrossPromoCampaign& campaign) {
    Record("CrossPromoDisplay", CampaignTable(campaign));
}

void Analytics::CrossPromoAccept(const CrossPromoCampaign& campaign) {
    Record("CrossPromoAccept", CampaignTable(campaign));
}

void Analytics::CrossPromoDismiss(const CrossPromoCampaign& campaign) {
    Record("CrossPromoDismiss", CampaignTable(campaign));
}

void Analytics::RatingStep(Text name, int order) {
    // The step's name becomes the event's name, so each distinct name a caller passes makes an
    // event of its own.
    Record(name, {{"order", ToText(order)}, {"rating_exp_id", "0"}});
}

void Analytics::BundleDownloaded(Text name) {
    Record("BundleDownloaded", {{"Name", name}});
}

void Analytics::BundleDownloadError(Text name, Text error) {
    Record("BundleDownloadError", {{"Name", name}, {"Error", error}});
}

void Analytics::SaveGameReset(Text reason) {
    Record("SaveGameReset", {{"Reason", reason}});
}

void Analytics::LogRemoteConfigUpdated(Text fileHash) {
    Record("RemoteConfigUpdated", {{"FileHash", fileHash}});
}

void Analytics::RewardBonusStarted() {
    // The description is worked out inside the callback, from the top region at the time Compose
    // runs it.
    Compose("RewardBonusStart",
            [](AnalyticsTable& table) { table.Set("TopLevelsDesc", AnalyticsTexts::TopLevelsDesc()); });
}

void Analytics::LogDailyBonus(const ItemData* item, int amount, int currentDay, int currentWeek) {
    // A null item is allowed and is reported as an empty ItemWon; the amount and the day and week
    // are sent either way.
    Record("DailyBonus", {{"ItemWon", item ? item->Name() : ""},
                          {"Ammount", ToText(amount)},
                          {"CurrentDay", ToText(currentDay)},
                          {"CurrentWeek", ToText(currentWeek)}});
}

void Analytics::WantedResearchDone(int count) {
    Record("WantedResearchDone", {{"count", ToText(count)}});
}

void Analytics::WantedTargetKiled(Text who) {
    Record("WantedTargetKiled", {{"who", who}});
}

void Analytics::RemoteNotificationsAccepted() {
    Record("RemoteNotificationsAccepted", {{"order", "1"}, {"push_exp_id", "0"}});
}

void Analytics::RemoteNotificationsRegistrationError(Text error) {
    Record("RemoteNotificationsRegistrationError", {{"Error", error}});
}

void Analytics::RemoteNotificationReceived(const std::optional<AnalyticsTable>& userInfo) {
    // A notification without user info is not recorded; one whose info lacks an "id" is recorded
    // with "None".
    if (userInfo) Record("RemoteNotificationReceived", {{"Id", userInfo->GetOr("id", "None")}});
}

void Analytics::FacebookLoginPopupDisplayed() {
    // The login steps (popup, start, success, failure) go through RecordAtLevel instead of Record;
    // keep them together so that they stay comparable as one funnel.
    RecordAtLevel("FacebookLoginPopupDisplayed", {});
}

void Analytics::FacebookLoginStart() {
    RecordAtLevel("FacebookLoginStart", {});
}

void Analytics::FacebookLoginSucceeded(Text facebookId) {
    RecordAtLevel("FacebookLoginSucceeded", {{"FacebookId", facebookId}});
}

void Analytics::FacebookLoginFailed(FacebookLoginFailReason reason) {
    // The reason is sent as the enumerator's name, so renaming an enumerator also changes the
    // reported value.
    RecordAtLevel("FacebookLoginFailed", {{"Reason", engine::EnumName(reason)}});
}

void Analytics::FacebookFriendsAcquired(int count) {
    Record("FacebookFriendsAcquired", {{"Count", ToText(count)}});
}

void Analytics::FacebookInviteFriendsStart(int number) {
    Record("FacebookInviteFriendsStart", {{"Number", ToText(number)}});
}

void Analytics::FacebookInvitedFriends(int number) {
    Record("FacebookInvitedFriends", {{"Number", ToText(number)}});
}

void Analytics::FacebookInviteFriendsCancelled() {
    Record("FacebookInviteFriendsCancelled", {});
}

void Analytics::FriendsCollectedGift(Text friendId) {
    Record("FriendsCollectedGift", {{"friendId", friendId}});
}

void Analytics::FriendsRequestedGift(Text friendId) {
    Record("FriendsRequestedGift", {{"friendId", friendId}});
}

void Analytics::FriendsSentGift(Text friendId) {
    Record("FriendsSentGift", {{"friendId", friendId}});
}

void Analytics::TournamentAnalytics::TournamentEventEnded(Text tournamentId, int numberOfMissionsPlayed) {
    Record("TournamentFinished", {{"TournamendId", tournamentId}, {"PlayCount", ToText(numberOfMissionsPlayed)}});
}

void Analytics::TournamentAnalytics::TournamentMissionStarted(int difficultyLevel, Text missionDesc) {
    // The callback holds the arguments by reference, so Compose has to run it before this method
    // returns.
    Compose("TournamentMissionStarted",
            [&](AnalyticsTable& table) { AddTournamentMission(table, difficultyLevel, missionDesc); });
}

void Analytics::TournamentAnalytics::TournamentMissionFinished(int difficultyLevel, int score, int time,
                                                               Text missionDesc) {
    Compose("TournamentMissionFinished", [&](AnalyticsTable& table) {
        // Writes the same mission entries as the start event, which lets a finish be set beside
        // its start. The weapon is read afresh, so it can differ from the start if the selection
        // changed.
        AddTournamentMission(table, difficultyLevel, missionDesc);
        table.Set("Score", ToText(score));
        table.Set("Time", ToText(time));
    });
}

void Analytics::TournamentAnalytics::TournamentDifficultyChanged(int difficultyLevel) {
    Record("TournamentDifficultyChanged", {{"DifficultyLevel", ToText(difficultyLevel)}});
}
