#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/app/time/DateChangedDetector.h"

/// The trusted clock, which every timer, recharge and saved date reads. While the server's last confirmation holds
/// it is the device's time plus the server's offset; otherwise it stands still at the latest valid time.
class AppDateTime : public engine::Component {
public:
    /// On every confirmation.
    static inline engine::Event<> TimeValidated;
    /// On every confirmation, and when one lapses.
    static inline engine::Event<> OnValidationChanged;
    /// On the first confirmation of each day.
    static inline engine::Event<> TimeUpdateByDaily;

    static engine::Ref<AppDateTime> Instance();
    /// The device's time when there is no clock object.
    static engine::DateTime UtcNow() { return Instance() ? Instance()->GetUtcNow() : engine::DateTime::UtcNow(); }
    static bool Validated() { return Instance() && Instance()->_validated; }
    static bool Invalid() { return !Validated(); }

    /// The clock cannot be switched off; only IsEnabledInternal reads back what was set.
    static bool IsEnabled() { return true; }
    static void SetIsEnabled(bool enabled);
    static bool IsEnabledInternal();
    /// The day of the last daily event.
    static int SaveDayOfYear();
    static void SetSaveDayOfYear(int day);

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

private:
    struct CheckFirstInFrame;

    engine::DateTime GetUtcNow() const;
    void Load();
    void OnServerTimeUpdated();
    void Validate(engine::TimeSpan serverOffset);
    void RaiseDailyEvent();
    void SyncValid();
    void CheckValid();

    std::optional<DateChangedDetector> _dateChangedDetector;
    engine::TimeSpan _serverOffset;
    bool _validated = false;
    std::optional<engine::DateTime> _latestValidTime;
};

/// A clock behind an interface, for code that should not name the trusted one.
class IDateTimeValidator {
public:
    virtual ~IDateTimeValidator() = default;
    virtual bool Validated() const = 0;
    virtual engine::DateTime UtcNow() const = 0;
    virtual engine::Event<>& TimeValidated() = 0;
};

class AppDateTimeWrapper : public IDateTimeValidator {
public:
    bool Validated() const override { return AppDateTime::Validated(); }
    engine::DateTime UtcNow() const override { return AppDateTime::UtcNow(); }
    engine::Event<>& TimeValidated() override { return AppDateTime::TimeValidated; }
};
