/*
 * Passes local notifications to the Java scheduler and mirrors their ids in the preferences, as a
 * count and one numbered key for each id. Scheduling and cancelling go through CallPlugIn first
 * and touch the saved list only when it returns true, so the editor leaves the list alone. The
 * stored list lets CancelAllLocalNotifications reach notifications scheduled before the game was
 * last started.
 */
#include "game/services/notifications/GameNotificationServices.h"

#include "engine/services/Device.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/Preferences.h"
#include "game/tools/UDataSupport.h"

namespace GameNotificationServices {
namespace {

std::string SavedIdKey(int index) {
    return ScheduledNotification + std::to_string(index);
}

int SavedIdCount() {
    return engine::Preferences::Get().GetInt(ScheduledNotificationsCount);
}

/// False in the editor.
bool CallPlugIn(const std::string& method, const engine::JavaArgs& args = {}) {
    if (engine::Device::Get().isEditor) return false;
    const engine::JavaHandle plugIn =
        engine::JavaBridge::Get().FindClass(std::string(UConstants::PKG_PATH) + "notifications.Scheduler");
    if (plugIn) plugIn->Invoke(method, args);
    return true;
}

}  // namespace

void ScheduleLocalNotification(const GameNotification& notification) {
    // The arguments are positional. The sound name and the badge count are not among them.
    const engine::JavaArgs args = {notification.alertBody, DateToMillis(notification.fireUTCDate),
                                   CalendarUnitToMillis(notification.repeatInterval), notification.id,
                                   notification.group};
    if (CallPlugIn("scheduleLocalNotification", args)) SaveId(notification.id);
}

void CancelLocalNotification(const GameNotification& notification) {
    if (CallPlugIn("cancelScheduledNotification", {notification.id})) RemoveSavedId(notification.id);
}

void CancelAllLocalNotifications() {
    // The loop ignores CallPlugIn's result, so without this return the editor would still clear
    // the saved list.
    if (engine::Device::Get().isEditor) return;
    for (const int id : GetAllSavedIds()) CallPlugIn("cancelScheduledNotification", {id});
    ClearAllSavedIds();
}

void ClearLocalNotifications() {
    CallPlugIn("clearAllNotifications");
}

void SaveId(int id) {
    engine::Preferences& preferences = engine::Preferences::Get();
    // The id goes to the slot the old count names, and only then does the count grow: with two
    // saved, it lands at index 2 and the count becomes 3.
    preferences.SetInt(SavedIdKey(SavedIdCount()), id);
    preferences.SetInt(ScheduledNotificationsCount, SavedIdCount() + 1);
    preferences.Save();
}

std::vector<int> GetAllSavedIds() {
    std::vector<int> ids;
    // A negative count would turn into a huge unsigned size and make reserve throw.
    ids.reserve(std::max(SavedIdCount(), 0));
    for (int index = 0; index < SavedIdCount(); ++index)
        ids.push_back(engine::Preferences::Get().GetInt(SavedIdKey(index)));
    return ids;
}

void ClearAllSavedIds() {
    engine::Preferences& preferences = engine::Preferences::Get();
    // The loop reads the count on every pass, so the count's own key must be deleted last, or the
    // id keys would stay behind.
    for (int index = 0; index < SavedIdCount(); ++index) preferences.DeleteKey(SavedIdKey(index));
    preferences.DeleteKey(ScheduledNotificationsCount);
    preferences.Save();
}

void RemoveSavedId(int id) {
    // The list is copied before it is cleared, then written again from index 0: removing 7 from 4,
    // 7, 9 leaves 4 and 9 at 0 and 1. Only the first match is taken out.
    std::vector<int> ids = GetAllSavedIds();
    const auto saved = std::ranges::find(ids, id);
    if (saved == ids.end()) return;
    ids.erase(saved);
    ClearAllSavedIds();
    std::ranges::for_each(ids, SaveId);
}

std::int64_t DateToMillis(engine::DateTime date) {
    return (date - engine::DateTime::UnixEpoch()).Ticks() / engine::TimeSpan::TicksPerMillisecond;
}

std::int64_t CalendarUnitToMillis(NotificationsCalendarUnit unit) {
    // A week gives 604,800,000; a unit other than day or week gives 0.
    return unit == NotificationsCalendarUnit::Day    ? OneDayMillis
           : unit == NotificationsCalendarUnit::Week ? 7 * OneDayMillis
                                                     : 0;
}

}  // namespace GameNotificationServices
