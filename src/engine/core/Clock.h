#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Service.h"

namespace engine {

/// The device's calendar clock and time zone, behind DateTime::UtcNow and the local-time conversions.
class Clock : public Service<Clock> {
public:
    virtual DateTime UtcNow() const;
    /// Local time minus UTC at the given instant.
    virtual TimeSpan LocalOffset(DateTime utc) const;
};

/// A clock that moves only when told to, for tests and scripted play.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime utc, TimeSpan localOffset = {}) : _utc(utc), _localOffset(localOffset) {}

    DateTime UtcNow() const override { return _utc.WithKind(DateTimeKind::Utc); }
    TimeSpan LocalOffset(DateTime /*utc*/) const override { return _localOffset; }

    void Set(DateTime utc) { _utc = utc; }
    void Advance(TimeSpan span) { _utc += span; }
    void SetLocalOffset(TimeSpan offset) { _localOffset = offset; }

private:
    DateTime _utc;
    TimeSpan _localOffset;
};

}  // namespace engine
