#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

class DailyRewardBoostInterval;
class HeadshotRewardBoost;

/// Joins the daily boost window and the head-shot boost into one timed bonus on coin rewards.
class RewardBoostInteractor : public engine::Component, public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, Headshot);

    /// A stretch of time that excludes both of its ends.
    struct Window {
        engine::DateTime start;
        engine::TimeSpan duration;

        engine::DateTime End() const { return start + duration; }
        bool Contains(engine::DateTime time) const { return time > start && time < End(); }
    };

    static void Reflect(engine::Type<RewardBoostInteractor>& type);

    engine::Ref<DailyRewardBoostInterval> Daily() const;
    engine::Ref<HeadshotRewardBoost> Headshot() const;

    /// The earliest date when no boost runs.
    engine::DateTime EndTime() const;
    /// A head-shot boost that ends inside the daily window adds its length to that window's.
    static engine::DateTime EndTimeAt(engine::DateTime now, Window daily, Window headshot);
    bool IsActive() const { return EndTime() > engine::DateTime::MinValue(); }
    float CurrentBonusMultiplier() const { return IsActive() ? _bonusMultiplier : 0; }
    /// Empty when no boost runs.
    std::string TimeLeft() const;

    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;

private:
    float _bonusMultiplier = 0;
};
