// App: the managers on its object, and the other services.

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
#include "game/services/presenters/StorePresenterFactory.h"
#include "game/services/promo/CrossPromo.h"
#include "game/services/social/AchievementManager.h"
#include "game/store/Store.h"

StorePresenter::IStorePresenter& App::GetStorePresenter() {
    auto& presenter = Instance()->_storePresenter;
    if (!presenter) presenter = StorePresenter::StorePresenterFactory::CreateStorePresenter();
    return *presenter;
}

std::vector<engine::Ref<INotificationScheduler>> App::NotificationSchedulers() {
    std::vector<engine::Ref<INotificationScheduler>> schedulers{
        GetTimeLimitedEventInteractor(), GetCloudSaveReminderScheduler(), GetTournamentManager()};
    std::erase(schedulers, nullptr);
    return schedulers;
}

engine::Ref<Store> App::GetStore() {
    return Instance()->GetComponent<Store>();
}

engine::Ref<RewardBoostInteractor> App::GetRewardBoostInteractor() {
    return Instance()->GetComponent<RewardBoostInteractor>();
}

engine::Ref<CloudSave> App::GetCloudSave() {
    return Instance()->GetComponent<CloudSave>();
}

engine::Ref<Wanted::WantedControl> App::GetWantedControl() {
    return Instance()->GetComponent<Wanted::WantedControl>();
}

engine::Ref<Offers> App::GetOffers() {
    return Instance()->GetComponent<Offers>();
}

engine::Ref<CrossPromo> App::GetCrossPromo() {
    return Instance()->GetComponent<CrossPromo>();
}

engine::Ref<Gifts> App::GetGifts() {
    return Instance()->GetComponent<Gifts>();
}

engine::Ref<DailyBonus> App::GetDailyBonus() {
    return Instance()->GetComponent<DailyBonus>();
}

engine::Ref<DailyMission> App::GetDailyMission() {
    return Instance()->GetComponent<DailyMission>();
}

engine::Ref<StartupBannerControl> App::StartupBanner() {
    return Instance()->GetComponent<StartupBannerControl>();
}

engine::Ref<RemoteOffer> App::GetRemoteOffer() {
    return Instance()->GetComponent<RemoteOffer>();
}

engine::Ref<Notifications> App::GetNotifications() {
    return Instance()->GetComponent<Notifications>();
}

engine::Ref<Social::AchievementManager> App::Achievements() {
    return Instance()->GetComponent<Social::AchievementManager>();
}

engine::Ref<RemoteConfig> App::GetRemoteConfig() {
    return Instance()->GetComponent<RemoteConfig>();
}

engine::Ref<FinishLevelRewardVideoInteractor> App::GetFinishLevelRewardVideoInteractor() {
    return Instance()->GetComponent<FinishLevelRewardVideoInteractor>();
}

engine::Ref<TurnOnNotificationsOfferInteractor> App::GetTurnOnNotificationsOfferInteractor() {
    return Instance()->GetComponent<TurnOnNotificationsOfferInteractor>();
}

engine::Ref<TimeLimitedEventInteractor> App::GetTimeLimitedEventInteractor() {
    return Instance()->GetComponent<TimeLimitedEventInteractor>();
}

engine::Ref<CloudSaveReminderScheduler> App::GetCloudSaveReminderScheduler() {
    return Instance()->GetComponent<CloudSaveReminderScheduler>();
}

engine::Ref<Quality> App::GetQuality() {
    return Instance()->GetComponent<Quality>();
}

engine::Ref<Parental> App::GetParental() {
    return Instance()->GetComponent<Parental>();
}

engine::Ref<WantedPinTutorialInteractor> App::GetWantedPinTutorialInteractor() {
    return Instance()->GetComponent<WantedPinTutorialInteractor>();
}

engine::Ref<HelpsToReachSecondCity> App::GetHelpsToReachSecondCity() {
    return Instance()->GetComponent<HelpsToReachSecondCity>();
}

engine::Ref<KillCamList> App::GetKillCamList() {
    return Instance()->GetComponent<KillCamList>();
}

engine::Ref<DailyRewardBoostInterval> App::GetDailyRewardBoostInterval() {
    return Instance()->GetComponent<DailyRewardBoostInterval>();
}

engine::Ref<HeadshotRewardBoost> App::GetHeadshotRewardBoost() {
    return Instance()->GetComponent<HeadshotRewardBoost>();
}

engine::Ref<RPG7AvailabilityChecker> App::GetRPG7AvailabilityChecker() {
    return Instance()->GetComponent<RPG7AvailabilityChecker>();
}

engine::Ref<TournamentManager> App::GetTournamentManager() {
    return Instance()->GetComponent<TournamentManager>();
}

engine::Ref<PushTokenClient> App::GetPushTokenClient() {
    return Instance()->GetComponent<PushTokenClient>();
}
