/*
 * Turns the state of the game's features into local notifications. Each feature's step checks its
 * own switches, works out a time and a text, and calls Schedule, which takes the next id from the
 * shared counter and hands the result to GameNotificationServices. A full run resets that counter,
 * then schedules the game's reminders and last the come-back messages. A step called on its own
 * carries on from the counter's present value.
 */
#include "game/services/notifications/Notifications.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Settings.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/profile/Profile.h"
#include "game/content/rewards/RewardBoostInteractor.h"
#include "game/delivery/BuildInfo.h"
#include "game/events/boost/DailyRewardBoostInterval.h"
#include "game/events/daily/DailyBonus.h"
#include "game/events/gifts/Gifts.h"
#include "game/events/wanted/WantedControl.h"
#include "game/hud/endgame/HeadshotRewardBoost.h"
#include "game/services/notifications/GameNotificationServices.h"
#include "game/services/notifications/INotificationScheduler.h"
#include "game/services/notifications/PushTokenClient.h"
#include "game/store/Store.h"

REGISTER_TYPE(Notifications);

const engine::Setting<std::string> Notifications::_gcmSenderID("push.senderId", "");

namespace {

// The list must hold at least one key: on an empty one, at() throws whatever the index.
std::string RandomReminderText(const std::vector<std::string>& keys) {
    return engine::Localization::Get(keys.at(engine::Random::Range(0, static_cast<int>(keys.size()))));
}

std::string MoneyReminderText(int amount) {
    return engine::Localization::Format("MoneyNotificationMessage", amount);
}

std::string PowerupReminderText(LevelData& level) {
    // The powerup's name is itself a localized text, looked up under the enumerator's name plus
    // "Powerup", and is then put into the message. Renaming an enumerator therefore changes the
    // key that is looked up.
    return engine::Localization::Format(
        "PowerUpNotificationMessage",
        engine::Localization::Get(engine::EnumName(level.RecommendedPowerup()) + "Powerup"));
}

}  // namespace

void Notifications::Reflect(engine::Type<Notifications>& type) {
    // Only the three message lists and the token client are registered; the counter and the
    // settings presenter keep their initial values from the class.
    type.Field("_comeBackMessages", &Notifications::_comeBackMessages)
        .Field("_energyRechargedMessages", &Notifications::_energyRechargedMessages)
        .Field("_storeDeliveredMessages", &Notifications::_storeDeliveredMessages)
        .Field("_pushTokenClient", &Notifications::_pushTokenClient);
}

void Notifications::OnDestroy() {
    if (App::Instance()) App::OnUserIdChanged.Remove(this, &Notifications::OnAppUserIdChanged);
}

void Notifications::Schedule(Group group, engine::DateTime fireTime, std::string message) {
    // The id also serves as the badge count, so the third notification of a run has 3 for both.
    // The group is passed as the enumerator's position, 0 to 2, which has to agree with the
    // numbers documented on GameNotification.
    const int id = _currentId++;
    GameNotificationServices::ScheduleLocalNotification({.id = id,
                                                         .group = static_cast<int>(group),
                                                         .fireUTCDate = fireTime,
                                                         .alertBody = std::move(message),
                                                         .badgeCount = id});
}

void Notifications::ScheduleLocalNotifications() {
    // Both steps below share the counter, so it is reset once, before them. If the game's
    // reminders take ids 1 and 2, the eleven come-back messages take 3 to 13.
    _currentId = 1;
    ScheduleGameNotifications();
    ScheduleComeBackNotifications();
}

void Notifications::ScheduleGameNotifications() {
    // With full energy there is no recharge to wait for, so no reminder is made.
    if (App::NotifyEnergyRecharged() && !App::User()->IsEnergyFull()) {
        Schedule(Group::Game, App::User()->FullRechargeEnergyTime(), RandomReminderText(_energyRechargedMessages));
    }
    if (App::NotifyStoreDeliver()) ScheduleDeliveries();
    ScheduleGifts();
    ScheduleFeatures();
    ScheduleBoosts();
}

void Notifications::ScheduleDeliveries() {
    for (const Store::OrderPtr& order : App::GetStore()->PendingOrders()) {
        if (order->IsReady()) continue;
        // Not every item has a title; the cast is null for those without one, and the item's name
        // stands in. The text picked at random is then used as the format that receives it.
        const auto* titled = dynamic_cast<const ITitled*>(order->Item().Get());
        const std::string title = titled ? titled->Title() : order->Item()->Name();
        Schedule(Group::StoreAndGifts, order->ReadyTime(),
                 engine::Format(RandomReminderText(_storeDeliveredMessages), title));
    }
}

void Notifications::ScheduleGifts() {
    constexpr int kPowerupsWaiting = -2;
    const auto gifts = App::GetGifts();
    // This call is made whether or not come-back gifts are enabled; the switch below holds back
    // only the notifications.
    gifts->ScheduleGifts();
    if (!App::ComebackGiftsEnabled()) return;
    // Both kinds of gift share this moment, so when both are due, two notifications fire at the
    // same time.
    const engine::DateTime due = AppDateTime::UtcNow().AddMinutes(gifts->MinutesToFreeGifts());
    // Besides a positive amount, the special value -2 also counts as a gift here; 0 and -1
    // schedule nothing. The currency check below has no such value and needs at least 1.
    if (const int gift = gifts->CanReceiveFreePowerups(); gift == kPowerupsWaiting || gift >= 1) {
        Schedule(Group::StoreAndGifts, due,
                 App::UsePowerups() ? PowerupReminderText(*App::CurrentLevel()) : MoneyReminderText(gift));
    }
    if (const int gift = gifts->CanReceiveFreeCurrency(); gift >= 1)
        Schedule(Group::StoreAndGifts, due, MoneyReminderText(gift));
}

void Notifications::ScheduleFeatures() {
    if (App::NotifyDailyBonus())
        Schedule(Group::Game, App::GetDailyBonus()->LocalNotificationTime(),
                 App::GetDailyBonus()->NotificationMessage());
    // The investigation knows only its remaining time, so the moment is counted from now: with 20
    // minutes left, the reminder fires 20 minutes from this call.
    if (const auto wanted = App::GetWantedControl(); wanted->IsInvestigating()) {
        Schedule(Group::Game, AppDateTime::UtcNow() + wanted->InvestigationTimeLeft(), wanted->NotificationMessage());
    }
    // These features supply only a text and a time, so their reminders all go into the game group.
    for (const auto& scheduler : App::NotificationSchedulers()) {
        for (const SimpleNotification& reminder : scheduler->Notifications()) {
            if (reminder.FireTime >= engine::DateTime::Now())
                Schedule(Group::Game, reminder.FireTime, reminder.Message);
        }
    }
}

void Notifications::ScheduleBoosts() {
    const auto boosts = App::GetRewardBoostInteractor();
    // A boost that is already running holds back both reminders below.
    if (boosts->IsActive()) return;
    // The bar's reminder announces its return, so it is made only while the bar is enabled but not
    // available. The daily one needs only to be enabled.
    if (const auto bar = boosts->Headshot(); bar->GetIsEnabled() && !bar->IsHeadshotBarAvailable()) {
        Schedule(Group::Game, bar->NextAvailableHeadshotBar(), bar->NextBarNotificationMessage());
    }
    if (const auto daily = boosts->Daily(); daily->GetIsEnabled())
        Schedule(Group::Game, daily->NextBonusTime(), daily->BonusNotificationMessage());
}

void Notifications::ScheduleComeBackNotifications() {
    // The check for an empty list is needed because RandomReminderText throws on one.
    if (!_comeBackMessages.empty()) ScheduleComeBackForDays({1, 3, 5, 7, 9, 11, 14, 21, 28, 56, 98});
}

void Notifications::ScheduleComeBackForDays(const std::vector<int>& days) {
    // Days are counted from the moment of the call, so 1 means this time tomorrow. The text is
    // drawn anew for each day, and the same one may come up more than once.
    for (const int day : days)
        Schedule(Group::ComeBack, engine::DateTime::UtcNow().AddDays(day), RandomReminderText(_comeBackMessages));
}

void Notifications::NotificationReceived(const engine::OrderedMap<std::string, std::string>& message) {
    engine::Log::Info("Notification Received");
    for (const auto& [key, value] : message) engine::Log::Info("{}: {}", key, value);
}

std::string Notifications::BuildNumber() {
    // Empty when the app has no build info.
    return App::GetBuildInfo() ? App::GetBuildInfo()->BuildNumber : "";
}
