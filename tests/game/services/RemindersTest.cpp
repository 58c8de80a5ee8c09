/*
 * Follows local reminders from the game state to the calls made to Java and the ids kept in
 * preferences. Scheduling numbers the reminders from 1 and saves each id, and cancelling goes by
 * those saved ids. Another test checks that the cloud reminder set by a special win is still there
 * after a restart, and the last one covers the answer about refused notifications.
 */
#include "engine/services/Preferences.h"
#include "game/services/cloud/CloudSaveReminderScheduler.h"
#include "game/services/notifications/GameNotificationServices.h"
#include "game/services/notifications/Notifications.h"
#include "game/services/presenters/IosSettingsPresenter.h"
#include "support/MenusTest.h"

using RemindersTest = MenusTest;

TEST_F(RemindersTest, ARunNumbersGameRemindersFirstAndCancellingForgetsThem) {
    StartGame();
    EXPECT_TRUE(services.java.CallsTo("scheduleLocalNotification").empty());
    // Empty energy with its notification switched on gives the energy reminder, which is expected
    // as the very first call.
    User().SetEnergy(0);
    App::SetNotifyEnergyRecharged(true);

    App::GetNotifications()->ScheduleLocalNotifications();

    const auto calls = services.java.CallsTo("scheduleLocalNotification");
    const auto millisOf = [](const auto& call) { return std::get<std::int64_t>(call.args.at(1)); };
    const std::int64_t now = GameNotificationServices::DateToMillis(engine::DateTime::UtcNow());
    std::vector<int> ids;
    std::vector<std::int64_t> comeBackDays;
    for (const auto& call : calls) {
        ids.push_back(std::get<int>(call.args.at(3)));
        // The id has just been added, so the list's size is the number expected: the first call
        // carries 1, the second 2, without gaps.
        EXPECT_EQ(ids.back(), std::ssize(ids));
        // There are 86,400,000 milliseconds in a day, and the integer division drops any part of a
        // day.
        if (std::get<int>(call.args.at(4)) == 2) comeBackDays.push_back((millisOf(call) - now) / 86'400'000);
    }
    EXPECT_EQ(millisOf(calls.at(0)), GameNotificationServices::DateToMillis(User().FullRechargeEnergyTime()));
    EXPECT_THAT(comeBackDays, testing::ElementsAre(1, 3, 5, 7, 9, 11, 14, 21, 28, 56, 98));

    // Removing an id from the middle must leave the others in their order, as the comparison with
    // the erased list shows.
    GameNotificationServices::CancelLocalNotification({.id = 2});
    std::erase(ids, 2);
    EXPECT_EQ(GameNotificationServices::GetAllSavedIds(), ids);
    // An id that was never saved costs no other id its place.
    GameNotificationServices::CancelLocalNotification({.id = 99});
    EXPECT_EQ(GameNotificationServices::GetAllSavedIds(), ids);

    // The count is one for id 2, one for the unknown id 99, and one for each of the remaining
    // calls.size() - 1 ids, which makes calls.size() + 1.
    GameNotificationServices::CancelAllLocalNotifications();
    // Each saved id once, after the two single cancellations.
    EXPECT_EQ(services.java.CallsTo("cancelScheduledNotification").size(), calls.size() + 1);
    EXPECT_FALSE(services.preferences.HasKey("ScheduledNotification0"));
}

TEST_F(RemindersTest, TheFirstSpecialWinSetsOneCloudReminderThatOutlastsARestart) {
    StartGame();
    EXPECT_TRUE(App::GetCloudSaveReminderScheduler()->Notifications().empty());
    // Read just before the win, since the reminder's time is compared exactly with this moment
    // plus five days.
    const engine::DateTime won = engine::DateTime::Now();
    User().Regions()[0]->SpecialLevels()[0]->Win();
    // The restart below starts from what was saved, so a failed save would make the remaining
    // checks meaningless.
    ASSERT_TRUE(App::SaveGame());

    RestartWorld();
    StartGame();

    const auto reminders = App::GetCloudSaveReminderScheduler()->Notifications();
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].FireTime, won.AddDays(5));
}

TEST_F(RemindersTest, WithNoSettingsPresenterNotificationsCountAsNotRefused) {
    StartGame();
    EXPECT_FALSE(App::GetNotifications()->HasRejectedNotifications());
    const std::unique_ptr<const ISettingsPresenter> ios = std::make_unique<IosSettingsPresenter>();
    EXPECT_FALSE(ios->HasRejectedNotifications());
    EXPECT_EQ(IosSettingsPresenter::getSettingsURL(), "app-settings:");
}
