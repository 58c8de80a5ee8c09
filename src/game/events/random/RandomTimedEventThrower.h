#pragma once

#include "engine/core/Curve.h"
#include "game/app/utils/RandomUtils.h"
#include "game/level/events/timers/Countdown.h"

/// Throws events when countdowns of a length drawn anew for every play run out. The lengths come from the unseeded
/// source, so they differ between plays of one seed.
class RandomTimedEventThrower : public engine::Component {
public:
    struct RandomTimedEvent : Countdown {
        static void Reflect(engine::Type<RandomTimedEvent>& type);

        /// Draws this play's length.
        void Init();

        Utils::Range _timeRange;
        EventManager::Event _eventToThrow;
    };

    static void Reflect(engine::Type<RandomTimedEventThrower>& type);

    float GetTime(int index) const { return _timedEvents.at(index).TotalTime(); }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void HandleNotifEvent(const EventManager::Event& event);

    std::vector<RandomTimedEvent> _timedEvents;
};

/// Lets the wind wander along a curve while the player snipes, in place of the wind drawn for the mission.
class VariableWindController : public engine::Component {
public:
    static void Reflect(engine::Type<VariableWindController>& type);

protected:
    void OnFrame() override;

private:
    float _minWind = 0;
    float _maxWind = 0;
    float _varianceTime = 0;
    engine::Curve _curve;
    float _currentVariance = 0;
};
