#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/services/presenters/ISettingsPresenter.h"

class PushTokenClient;
namespace engine {
template <class T>
class Setting;
}

/// Collects reminders from the features and hands them to the device. Nothing in the game starts a scheduling run,
/// and the hooks for remote pushes are empty.
class Notifications : public engine::Component {
public:
    static void Reflect(engine::Type<Notifications>& type);

    /// Numbers its notifications from 1, and cancels none of an earlier run.
    void ScheduleLocalNotifications();
    void ScheduleGameNotifications();
    void ScheduleComeBackNotifications();
    void ScheduleComeBackForDays(const std::vector<int>& days);
    void RescheduleNotifications() {}
    void CancelNotifications() {}

    void RegisterForPush() {}
    void OnRegistrationSucceeded(const std::string& /*registrationId*/) {}
    void OnRegistrationFailed(const std::string& /*error*/) {}
    void CheckForIncomingRemoteNotifications() {}
    void OnAppUserIdChanged(const std::string& /*newId*/) {}
    void OpenSettings() {}
    static void NotificationReceived(const engine::OrderedMap<std::string, std::string>& message);
    bool HasRejectedNotifications() const { return settingsPresenter->HasRejectedNotifications(); }
    static std::string BuildNumber();

protected:
    void OnDestroy() override;

private:
    enum class Group { Game, StoreAndGifts, ComeBack };

    void Schedule(Group group, engine::DateTime fireTime, std::string message);
    void ScheduleDeliveries();
    void ScheduleGifts();
    void ScheduleFeatures();
    void ScheduleBoosts();

    // Text keys; a delivery's text has a place for the item's title.
    std::vector<std::string> _comeBackMessages;
    std::vector<std::string> _energyRechargedMessages;
    std::vector<std::string> _storeDeliveredMessages;
    engine::Ref<PushTokenClient> _pushTokenClient;

    /// The push platform's sender id; nothing registers for pushes.
    static const engine::Setting<std::string> _gcmSenderID;

    std::shared_ptr<ISettingsPresenter> settingsPresenter = std::make_shared<NullSettingsPresenter>();
    int _currentId = 1;
};
