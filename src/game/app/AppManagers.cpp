/*
 * Finds the features' managers by type on the one application object. Each getter asks
 * `App::Instance()` anew and keeps nothing here, so the result follows whatever components the
 * object has at that moment. The instance is used without a test: the application object must
 * exist before the first call. `NotificationSchedulers` combines three of the getters into one
 * list and drops the managers that are absent.
 */
#include "game/app/AppManagers.h"

#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/remoteoffer/RemoteOffer.h"
#include "game/content/rewards/RewardBoostInteractor.h"
#include "game/delivery/Quality.h"
#include "game/events/boost/DailyRewardBoostInterval.h"
#include "game/events/daily/DailyBonus.h"
#include "game/events/daily/DailyMission.h"
#include "game/events/gifts/Gifts.h"
#include "game/events/gifts/HelpsToReachSecondCity.h"
#include "game/events/timed/TimeLimitedEventInteractor.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/events/wanted/WantedControl.h"
#include "game/events/wanted/WantedPinTutorialInteractor.h"
#include "game/hud/endgame/FinishLevelRewardVideoInteractor.h"
#include "game/hud/endgame/HeadshotRewardBoost.h"
#include "game/mission/killcam/KillCamList.h"
#include "game/offers/Offers.h"
#include "game/offers/RPG7AvailabilityChecker.h"
#include "game/offers/banners/StartupBannerControl.h"
#include "game/people/Parental.h"
#include "game/services/cloud/CloudSave.h"
#include "game/services/cloud/CloudSaveReminderScheduler.h"
#include "game/services/notifications/Notifications.h"
#include "game/services/notifications/PushTokenClient.h"
#include "game/services/notifications/TurnOnNotificationsOfferInteractor.h"
#include "game/services/promo/CrossPromo.h"
#include "game/services/social/AchievementManager.h"
#include "game/store/Store.h"

// The result holds references to the managers themselves, in a fixed order: time-limited event,
// cloud-save reminder, tournament. A new scheduler has to be added to this list by hand; nothing
// registers itself.
std::vector<engine::Ref<INotificationScheduler>> AppManagers::NotificationSchedulers() {
    // Each manager converts here to the scheduler interface, which needs the full class
    // definitions and so their headers.
    std::vector<engine::Ref<INotificationScheduler>> schedulers{
        GetTimeLimitedEventInteractor(), GetCloudSaveReminderScheduler(), GetTournamentManager()};
    // Lets callers use every entry without a null test. With no cloud-save reminder on the
    // template, for instance, three entries shrink to two, the event still ahead of the
    // tournament.
    std::erase(schedulers, nullptr);
    return schedulers;
}

// `App::CreateProfile` dereferences this result to build the profile, so the template has to carry
// a store even though the getter itself can answer none.
engine::Ref<Store> AppManagers::GetStore() {
    return App::Instance()->GetComponent<Store>();
}

engine::Ref<RewardBoostInteractor> AppManagers::GetRewardBoostInteractor() {
    return App::Instance()->GetComponent<RewardBoostInteractor>();
}

// `App::NewGame` copes with none here, but `App::UploadGame` needs the component to be present.
engine::Ref<CloudSave> AppManagers::GetCloudSave() {
    return App::Instance()->GetComponent<CloudSave>();
}

engine::Ref<Wanted::WantedControl> AppManagers::GetWantedControl() {
    return App::Instance()->GetComponent<Wanted::WantedControl>();
}

engine::Ref<Offers> AppManagers::GetOffers() {
    return App::Instance()->GetComponent<Offers>();
}

engine::Ref<CrossPromo> AppManagers::GetCrossPromo() {
    return App::Instance()->GetComponent<CrossPromo>();
}

// Not one of the sections `App::saveables` lists, so this manager gets no entry of its own in the
// save document.
engine::Ref<Gifts> AppManagers::GetGifts() {
    return App::Instance()->GetComponent<Gifts>();
}

engine::Ref<DailyBonus> AppManagers::GetDailyBonus() {
    return App::Instance()->GetComponent<DailyBonus>();
}

engine::Ref<DailyMission> AppManagers::GetDailyMission() {
    return App::Instance()->GetComponent<DailyMission>();
}

engine::Ref<StartupBannerControl> AppManagers::StartupBanner() {
    return App::Instance()->GetComponent<StartupBannerControl>();
}

engine::Ref<RemoteOffer> AppManagers::GetRemoteOffer() {
    return App::Instance()->GetComponent<RemoteOffer>();
}

engine::Ref<Notifications> AppManagers::GetNotifications() {
    return App::Instance()->GetComponent<Notifications>();
}

engine::Ref<Social::AchievementManager> AppManagers::Achievements() {
    return App::Instance()->GetComponent<Social::AchievementManager>();
}

engine::Ref<RemoteConfig> AppManagers::GetRemoteConfig() {
    return App::Instance()->GetComponent<RemoteConfig>();
}

engine::Ref<FinishLevelRewardVideoInteractor> AppManagers::GetFinishLevelRewardVideoInteractor() {
    return App::Instance()->GetComponent<FinishLevelRewardVideoInteractor>();
}

engine::Ref<TurnOnNotificationsOfferInteractor> AppManagers::GetTurnOnNotificationsOfferInteractor() {
    return App::Instance()->GetComponent<TurnOnNotificationsOfferInteractor>();
}

// Serves three callers: the save sections, the list of schedulers, and the migration of the older
// `ChristmasInteractor` section in `App::Load`.
engine::Ref<TimeLimitedEventInteractor> AppManagers::GetTimeLimitedEventInteractor() {
    return App::Instance()->GetComponent<TimeLimitedEventInteractor>();
}

// Both a section of the save and a scheduler, so its state is loaded with the game.
engine::Ref<CloudSaveReminderScheduler> AppManagers::GetCloudSaveReminderScheduler() {
    return App::Instance()->GetComponent<CloudSaveReminderScheduler>();
}

// Read at each change to a mission or to the menus, to learn whether the current assets are
// unloaded first. The scene flow dereferences it, so it has to be on the template.
engine::Ref<Quality> AppManagers::GetQuality() {
    return App::Instance()->GetComponent<Quality>();
}

engine::Ref<Parental> AppManagers::GetParental() {
    return App::Instance()->GetComponent<Parental>();
}

engine::Ref<WantedPinTutorialInteractor> AppManagers::GetWantedPinTutorialInteractor() {
    return App::Instance()->GetComponent<WantedPinTutorialInteractor>();
}

engine::Ref<HelpsToReachSecondCity> AppManagers::GetHelpsToReachSecondCity() {
    return App::Instance()->GetComponent<HelpsToReachSecondCity>();
}

engine::Ref<KillCamList> AppManagers::GetKillCamList() {
    return App::Instance()->GetComponent<KillCamList>();
}

engine::Ref<DailyRewardBoostInterval> AppManagers::GetDailyRewardBoostInterval() {
    return App::Instance()->GetComponent<DailyRewardBoostInterval>();
}

engine::Ref<HeadshotRewardBoost> AppManagers::GetHeadshotRewardBoost() {
    return App::Instance()->GetComponent<HeadshotRewardBoost>();
}

engine::Ref<RPG7AvailabilityChecker> AppManagers::GetRPG7AvailabilityChecker() {
    return App::Instance()->GetComponent<RPG7AvailabilityChecker>();
}

// Also holds the tournament energy, which a tournament level is charged against instead of the
// profile's energy.
engine::Ref<TournamentManager> AppManagers::GetTournamentManager() {
    return App::Instance()->GetComponent<TournamentManager>();
}

engine::Ref<PushTokenClient> AppManagers::GetPushTokenClient() {
    return App::Instance()->GetComponent<PushTokenClient>();
}
