#pragma once

#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"
#include "game/events/timed/TimeLimitedEventData.h"
#include "game/services/notifications/INotificationScheduler.h"

/// Runs the time-limited events: picks the one that the remote configuration names, sets its expiries, decides
/// whether it shows, lends its prizes to the arsenal while it does, grants a prize, and selects its level while its
/// screen is open.
class TimeLimitedEventInteractor : public engine::Component,
                                   public Framework::ISaveable,
                                   public INotificationScheduler {
public:
    struct SubEventConfig {
        static void Reflect(engine::Type<SubEventConfig>& type);
        std::string ExpiresAt;
    };
    struct NotificationConfig {
        static void Reflect(engine::Type<NotificationConfig>& type);
        std::string Message = "Welcome to Kelvora";
        std::string Date = "2001-01-01";
    };
    /// The "TimeLimitedEvent" section of the remote configuration.
    struct Config {
        static void Reflect(engine::Type<Config>& type);
        static const Config Default;

        bool Enabled = false;
        /// Expiries by position in the event's authored list of sub-events.
        std::vector<SubEventConfig> SubEvents;
        std::string Type = "4thOfJuly2016";
        int LevelToShow = 10;
        std::vector<NotificationConfig> Notifications;
    };

    static void Reflect(engine::Type<TimeLimitedEventInteractor>& type);

    /// Wins that complete every sub-event; also the screen's mission total.
    int missionsCount = 30;

    engine::Event<> OnEventChanged;

    static const Config& GetConfig();
    static bool IsEnabled() { return GetConfig().Enabled; }
    /// Switched on, on a trusted clock, not expired, and far enough into the first region.
    bool Enabled() const;

    engine::Ref<TimeLimitedEventData> CurrentEvent() const { return _currentEvent; }
    bool IsSingleEvent() const { return _currentEvent->Subevents().size() == 1; }
    engine::DateTime ExpiresAt() const { return _currentEvent->ExpiresAt(); }
    bool IsExpired() const { return _currentEvent->IsExpired(); }
    engine::Ref<WeaponData> Weapon() const { return _currentEvent->PrizeWeapon(); }
    engine::Ref<LevelData> Level() const { return _currentEvent->LevelData(); }
    int LastUnlockedMission() const { return _currentEvent->LastUnlockedMission(); }
    int CurrentMission() const { return LastUnlockedMission(); }
    /// Negative once expired.
    engine::TimeSpan TimeLeft() const;
    bool HasEverEntered() const { return _currentEvent && _currentEvent->HasEverEntered(); }
    void SetHasEverEntered(bool entered) { _currentEvent->SetHasEverEntered(entered); }

    void UpdateCurrentEvent();
    void UpdateWeaponsAvailability();
    bool IsRequirementMet() const;
    /// Grants the current sub-event's prize once it is complete and not owned, selects it and saves.
    bool HasFirstTimeFinished();
    /// Grants, and saves, the prize of every complete sub-event that expired before its screen could.
    void GrantExpiredPrizes();
    void UpdateSelectedLevel();
    void OnUIEntered();
    void OnUIExited();
    /// Ignoring case.
    engine::Ref<TimeLimitedEventData> GetEvent(std::string_view name) const;
    /// Reads the section of the older seasonal event into the event "Christmas", if there is one.
    void Migrate(const Framework::SaveValue& value, const Framework::SaveDocument& document);

    std::vector<SimpleNotification> Notifications() override;
    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnMenusLoaded();

    std::vector<engine::Ref<TimeLimitedEventData>> _events;
    engine::Ref<TimeLimitedEventData> _currentEvent;
};
