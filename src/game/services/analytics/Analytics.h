#pragma once

#include "game/content/levels/LevelData.h"
#include "game/services/analytics/AdEvents.h"
#include "game/services/analytics/AnalyticsBase.h"

class IBuyable;
class ItemData;
struct CrossPromoCampaign;
struct WeaponSalePromotion;
enum class StoreCurrency;

/// The moments of the game that are worth recording. An entry point composes its event, writes it to the log and
/// keeps its counters in the preferences; only OutOfEnergy and LogEndSessionEvents hand one to the logger, and no
/// session is ever opened. No entry point lets an exception reach its caller.
class Analytics : public AnalyticsBase<Analytics> {
public:
    using Text = const std::string&;

    NESTED_ENUM(FacebookLoginFailReason, Error, Cancelled, PermissionDenied);
    /// The kinds of event of the front.
    NESTED_ENUM(EventType, None, PopupPromo_Show, PopupPromo_Accept, PopupPromo_Cancel, CustomPromo_Clicked,
                FriendsMenuEntered, FriendsCollectedGift, FriendsRequestedGift, FriendsSentGift, RewardBonusStart,
                PacksStoreOpened, PressedStartMissionFromRecommended, PressedUpgradesFromRecommmended,
                PressedArsenalFromRecommended, SeenPopupPressedStartAnywayWithMoney,
                SeenPopupPressedStartAnywayWithoutMoney, SeenWantedTutorialAfterTryingToBuy,
                SeenWantedTutorialAfterEnteringUpgradesWithoutMoney,
                SeenUpgradesRecommendedPopupAfterEnteringUpgradesWithMoney, TournamentMissionStarted,
                TournamentMissionFinished, TournamentPinClicked, TournamentDifficultyChanged, TournamentFinished);

    /// The sale that the arsenal lists, or none.
    static inline std::shared_ptr<const WeaponSalePromotion> CurrentPromotion;
    /// The names of the first repetition and tournament levels, by their number; later ones go by the number itself.
    static inline const std::vector<std::string> RepetitionIndexPrefixes{"R", "M"};
    static inline const std::vector<std::string> TournamentIndexPrefixes{"Tb", "Ts", "Tg", "Tp"};

    struct TournamentAnalytics {
        static void TournamentEventEnded(Text tournamentId, int numberOfMissionsPlayed);
        static void TournamentMissionStarted(int difficultyLevel, Text missionDesc);
        static void TournamentMissionFinished(int difficultyLevel, int score, int time, Text missionDesc);
        static void TournamentDifficultyChanged(int difficultyLevel);
        static void TournamentPinClicked() {}
        static void Log(Text /*msg*/) {}
    };

    static bool IsSmart() { return false; }
    static void SetRelevantScreen(Text screen) { _lastRelevantScreen = screen; }

    // Missions (AnalyticsLevels.cpp)
    static void PlayLevel(LevelData* level);
    static void StartLevel(LevelData* level);
    static void WinLevel(LevelData* level);
    static void CompletedLevel(LevelData* level);
    static void LoseLevel(LevelData* level, Text failMessage);
    /// Notes how the player stands after a first win; the next first start reports how they got on.
    static void LogPPStatus(LevelData* level);
    static void LogPPDelivery(const IBuyable* part);

    // The profile
    static void CurrencyVariation(Text currencyType, Text kind, int variation, int newTotalCurrency,
                                  const IBuyable* storeItem = nullptr);
    static void PowerUpVariation(Text powerupType, Text source, int variation, int newTotalCurrency);
    static void OutOfEnergy();
    void LogEndSessionEvents();
    void HandleRegionSelectedLevelChanged(engine::Ref<RegionData>, std::optional<LevelData::Type>,
                                          engine::Ref<LevelData>, engine::Ref<LevelData> newLevel) {
        _lastLevel = newLevel;
    }
    void OnEnergyChanged(int /*oldAmount*/, int newAmount) { _playerEnergy = newAmount; }
    static void OnXPLevelChanged(int oldLevel, int newLevel, RewardsData::Info rewards);
    static void HandleItemAmountChanged(engine::Ref<ItemData> item, int oldAmount, int newAmount);

    // Ads, banners and menus (AnalyticsEvents.cpp). An ad event without a provider is ignored.
    static void TrackInterstitialAdEvent(AdEventIntEnum adEvent, Text location,
                                         const std::optional<std::string>& providerCode);
    static void TrackVideoAdEvent(AdEventVideoEnum adEvent, Text location,
                                  const std::optional<std::string>& providerCode);
    static void IncrementBannerSeq();
    static void PromoBannerShowed(Text type, const AnalyticsTable& extra = {});
    static void PromoBannerAccepted(Text type, const AnalyticsTable& extra = {});
    static void PromoBannerCancel(Text type, const AnalyticsTable& extra = {});
    static void PromotionClicked(Text promoID, Text location);
    static void PacksStoreOpened(Text fromLocation);
    static void CrossPromoDisplay(const CrossPromoCampaign& campaign);
    static void CrossPromoAccept(const CrossPromoCampaign& campaign);
    static void CrossPromoDismiss(const CrossPromoCampaign& campaign);
    static void ShowLikeGamePopup() { RatingStep("ShowLikeGamePopup", 0); }
    static void LikeGameYesSelected() { RatingStep("LikeGameYesSelected", 1); }
    static void LikeGameNoSelected() { RatingStep("LikeGameNoSelected", 1); }
    static void ShowReviewPopup() { RatingStep("ShowReviewPopup", 2); }
    static void ReviewAppSelected() { RatingStep("ReviewAppSelected", 3); }
    static void CancelReviewSelected() { RatingStep("CancelReviewSelected", 3); }

    // Content and live features
    static void BundleDownloaded(Text name);
    static void BundleDownloadError(Text name, Text error);
    static void SaveGameReset(Text reason);
    static void LogRemoteConfigUpdated(Text fileHash);
    static void RewardBonusStarted();
    static void LogDailyBonus(const ItemData* item, int amount, int currentDay, int currentWeek);
    static void WantedResearchDone(int count);
    static void WantedTargetKiled(Text who);

    // Pushes and friends
    static void RemoteNotificationsAccepted();
    static void RemoteNotificationsRegistrationError(Text error);
    static void RemoteNotificationReceived(const std::optional<AnalyticsTable>& userInfo);
    static void FacebookLoginPopupDisplayed();
    static void FacebookLoginStart();
    static void FacebookLoginSucceeded(Text facebookId);
    static void FacebookLoginFailed(FacebookLoginFailReason reason);
    static void FacebookFriendsAcquired(int count);
    static void FacebookInviteFriendsStart(int number);
    static void FacebookInvitedFriends(int number);
    static void FacebookInviteFriendsCancelled();
    static void FriendsCollectedGift(Text friendId);
    static void FriendsRequestedGift(Text friendId);
    static void FriendsSentGift(Text friendId);

    // Moments that the features announce and nothing records.
    template <class Offer>
    static void LogOfferPrint(const Offer& /*offer*/) {}
    static void DeclineOfferAttempt() {}
    static void DeclineOffer() {}
    static void AcceptOffer() {}
    static void LogItemPurchased(const IBuyable* /*storeItem*/, StoreCurrency /*currency*/) {}
    static void LogInstantDeliveryPurchased(const IBuyable* /*storeItem*/, int /*hardCurrencyCost*/) {}
    static void PressedStartMissionFromRecommended() {}
    static void PressedUpgradesFromRecommmended() {}
    static void PressedArsenalFromRecommended() {}
    static void SeenPopupPressedStartAnywayWithMoney() {}
    static void SeenPopupPressedStartAnywayWithoutMoney() {}
    static void SeenWantedTutorialAfterTryingToBuy() {}
    static void SeenWantedTutorialAfterEnteringUpgradesWithoutMoney() {}
    static void SeenUpgradesRecommendedPopupAfterEnteringUpgradesWithMoney() {}
    static void BootTimeInvalidated() {}
    static void RestoredLostProgress() {}
    static void PurchaseIapStart(Text /*id*/) {}
    static void PurchaseIapSucceeded(Text /*transaction*/, Text /*product*/) {}
    static void PurchaseIapFailed(Text /*id*/, int /*result*/) {}
    static void DoPauseEvents() {}
    static void DoResumeEvents() {}
    static void FriendsMenuEntered() {}
    static void RemoteNotificationTokenSent() {}

protected:
    void OnWake() override {}
    void OnDestroy() override {}

    AnalyticsTable CreateBaseDictionary() const override { return {}; }
    std::unique_ptr<IAnalyticsLogger> CreateLogger() const override;
    std::string RequestApiKey() const override;
    std::string RequestAppVersion() const override;
    AnalyticsTable RequestCrashBreadcrumbs() const override;

private:
    static constexpr const char* TagAttempts = "AnalyticsAttempts_Level_";
    // Key prefixes of the flags that a first start or completion of a level played again and again was counted.
    static constexpr const char* TagAlreadyStartRepetition = "AnalyticsAlreadyStartRepetitionTimes_";
    static constexpr const char* TagAlreadyStartTimeLimited = "AnalyticsAlreadyStartTimeLimitedTimes_";
    static constexpr const char* TagAlreadyWonRepetition = "AnalyticsAlreadyWonRepetitionTimes_";
    static constexpr const char* TagAlreadyStartMultikill = "AnalyticsAlreadyStartMultiKillTimes_";
    static constexpr const char* TagAlreadyWonMultikill = "AnalyticsAlreadyWonMultiKillTimes_";
    static constexpr const char* LastPlayedLevelKey = "LastPlayedLevelId";
    static constexpr const char* FunnelEnergyKey = "PPEnergy";

    /// `fill` adds the parameters to a fresh base table. If it throws, the event is lost and nothing else.
    static void Compose(Text name, const std::function<void(AnalyticsTable&)>& fill);
    static void Record(Text name, const AnalyticsTable& parameters);
    /// Adds the selected level's description.
    static void RecordAtLevel(Text name, const AnalyticsTable& parameters);
    static void RatingStep(Text name, int order);
    /// The screen last reported, while the menus are loaded.
    static void AddSourceToParams(AnalyticsTable& table);
    static void LogPPSolution(LevelData& level);

    static inline std::optional<std::string> _lastRelevantScreen;

    int _playerEnergy = 0;
    engine::Ref<LevelData> _lastLevel;
};
