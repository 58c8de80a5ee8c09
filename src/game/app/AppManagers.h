/*
 * Offers static access to the managers without pulling in their headers: the signatures only name
 * references to them, for which forward declarations are enough. A caller that goes on to use a
 * manager must include that manager's own header. The class keeps no state, and a getter can
 * answer none, so test the result unless the template is sure to carry the component.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"

// A new manager needs a declaration here, a getter below, and in the source file its header and
// the lookup. If it has progress to keep, it also needs a tag and an entry in `App::saveables`.
class CloudSave;
class CloudSaveReminderScheduler;
class CrossPromo;
class DailyBonus;
class DailyMission;
class DailyRewardBoostInterval;
class FinishLevelRewardVideoInteractor;
class Gifts;
class HeadshotRewardBoost;
class HelpsToReachSecondCity;
class INotificationScheduler;
class KillCamList;
class Notifications;
class Offers;
class Parental;
class PushTokenClient;
class Quality;
class RPG7AvailabilityChecker;
class RemoteConfig;
class RemoteOffer;
class RewardBoostInteractor;
class StartupBannerControl;
class Store;
class TimeLimitedEventInteractor;
class TournamentManager;
class TurnOnNotificationsOfferInteractor;
class WantedPinTutorialInteractor;
namespace Social {
// Has to be declared inside its namespace; at global scope the same name would introduce a
// different, unrelated class.
class AchievementManager;
}
namespace Wanted {
class WantedControl;
}

/// The features' managers, which are components on the application object's template and are reached through `App`.
/// One that the template lacks is none.
class AppManagers {
public:
    // The getters are static and look the component up on the application object, so none may be
    // called before that object exists.
    static engine::Ref<Store> GetStore();
    static engine::Ref<RewardBoostInteractor> GetRewardBoostInteractor();
    static engine::Ref<CloudSave> GetCloudSave();
    static engine::Ref<Wanted::WantedControl> GetWantedControl();
    static engine::Ref<Offers> GetOffers();
    static engine::Ref<CrossPromo> GetCrossPromo();
    static engine::Ref<Gifts> GetGifts();
    static engine::Ref<DailyBonus> GetDailyBonus();
    static engine::Ref<DailyMission> GetDailyMission();
    static engine::Ref<StartupBannerControl> StartupBanner();
    static engine::Ref<RemoteOffer> GetRemoteOffer();
    static engine::Ref<Notifications> GetNotifications();
    static engine::Ref<Social::AchievementManager> Achievements();
    static engine::Ref<RemoteConfig> GetRemoteConfig();
    static engine::Ref<FinishLevelRewardVideoInteractor> GetFinishLevelRewardVideoInteractor();
    static engine::Ref<TurnOnNotificationsOfferInteractor> GetTurnOnNotificationsOfferInteractor();
    static engine::Ref<TimeLimitedEventInteractor> GetTimeLimitedEventInteractor();
    static engine::Ref<CloudSaveReminderScheduler> GetCloudSaveReminderScheduler();
    static engine::Ref<Quality> GetQuality();
    static engine::Ref<Parental> GetParental();
    static engine::Ref<WantedPinTutorialInteractor> GetWantedPinTutorialInteractor();
    static engine::Ref<HelpsToReachSecondCity> GetHelpsToReachSecondCity();
    static engine::Ref<KillCamList> GetKillCamList();
    static engine::Ref<DailyRewardBoostInterval> GetDailyRewardBoostInterval();
    static engine::Ref<HeadshotRewardBoost> GetHeadshotRewardBoost();
    static engine::Ref<RPG7AvailabilityChecker> GetRPG7AvailabilityChecker();
    static engine::Ref<TournamentManager> GetTournamentManager();
    static engine::Ref<PushTokenClient> GetPushTokenClient();

    /// A new list on each call, of those managers that remind the player: the time-limited event, the cloud-save
    /// reminder and the tournament.
    static std::vector<engine::Ref<INotificationScheduler>> NotificationSchedulers();
};
