#pragma once

#include "engine/core/DateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/items/GenericItemData.h"

/// Something that comes back one unit at a time.
class ITimeRechargeable {
public:
    virtual ~ITimeRechargeable() = default;
    virtual engine::DateTime NextRechargeDate() const = 0;
    virtual engine::DateTime FullRechargeDate() const = 0;
    virtual void CheckRecharge() = 0;
};

/// An item that gains one unit per interval of trusted time up to its maximum, also while the game is closed. The
/// interval keeps its phase: units come at whole intervals from the first one due.
class TimeRechargeableItemData : public GenericItemData, public ITimeRechargeable {
public:
    NESTED_ENUM(SaveTag, Amount, NextRecharge);

    static void Reflect(engine::Type<TimeRechargeableItemData>& type);

    /// The time until the next unit, at most about once a second while units are missing.
    engine::Event<engine::TimeSpan> OnRechargeTimeChanged;

    engine::TimeSpan TimePerItem() const { return _timePerItem; }
    /// The trusted time while full.
    engine::DateTime NextRechargeDate() const override;
    void SetNextRechargeDate(engine::DateTime date) { _nextRechargeDate = date; }
    /// The trusted time while full.
    engine::DateTime FullRechargeDate() const override;
    /// Adds the units that are due, with one event for all of them. Nothing while the clock is not trusted.
    void CheckRecharge() override;

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

protected:
    void OnAmountChanged(int oldAmount, int newAmount) override;

private:
    Utils::TimeSpanWrapper _timePerItem;
    engine::DateTime _lastNotificationDate;
    engine::DateTime _nextRechargeDate;
};

/// The tournament's energy.
class TournamentItemData : public TimeRechargeableItemData {};
