#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

/// The bridge to the device's notification plug-in. It keeps the ids of what it has scheduled in the preferences.
/// In the editor it neither reaches the plug-in nor keeps an id.
namespace GameNotificationServices {

enum class NotificationsCalendarUnit { None = 0, Day = 16, Week = 256 };

/// The preference keys of the saved ids: their number, and each id by its position from 0.
inline constexpr const char* ScheduledNotificationsCount = "ScheduledNotificationsCount";
inline constexpr const char* ScheduledNotification = "ScheduledNotification";
inline constexpr std::int64_t OneDayMillis = 86'400'000;

struct GameNotification {
    int id = 0;
    /// 0 for the game's reminders, 1 for the store and gifts, 2 for come-back messages.
    int group = 0;
    engine::DateTime fireUTCDate;
    std::string alertBody;
    /// No reminder asks for a sound of its own.
    std::string soundName;
    NotificationsCalendarUnit repeatInterval = NotificationsCalendarUnit::None;
    int badgeCount = 0;
};

void ScheduleLocalNotification(const GameNotification& notification);
void CancelLocalNotification(const GameNotification& notification);
void CancelAllLocalNotifications();
/// Takes those that have fired off the screen.
void ClearLocalNotifications();
inline void RegisterForNotifications() {}

void SaveId(int id);
std::vector<int> GetAllSavedIds();
void ClearAllSavedIds();
/// The later ids move down. An id that is not saved changes nothing.
void RemoveSavedId(int id);

/// Since 1970, whatever the date's kind.
std::int64_t DateToMillis(engine::DateTime date);
std::int64_t CalendarUnitToMillis(NotificationsCalendarUnit unit);

}  // namespace GameNotificationServices
