#pragma once

#include "engine/core/DateTime.h"

/// The source of the "boot time". On this platform that is simply the device's local time.
class BootTimePlugin {
public:
    static engine::DateTime GetUtcBootTime() { return engine::DateTime::Now(); }
};

/// Tells whether the device's clock is still close to where it stood at the server's last confirmation.
class DateChangedDetector {
public:
    /// Reads the time that the last run recorded.
    DateChangedDetector();

    void OnDateValidated();
    bool IsDateSameSinceLastValidation() const {
        return DateTimeApproximately(_lastTrustableBootTime, GetUtcBootTime());
    }
    static engine::DateTime GetUtcBootTime() { return BootTimePlugin::GetUtcBootTime(); }
    static bool DateTimeApproximately(engine::DateTime date, engine::DateTime other);

private:
    engine::DateTime _lastTrustableBootTime;
};
