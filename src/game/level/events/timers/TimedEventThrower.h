#pragma once

#include "game/level/events/timers/Countdown.h"

/// Throws events when their countdowns run out. Switched off, it stops counting but still hears events.
class TimedEventThrower : public engine::Component {
public:
    struct TimedEvent : Countdown {
        static void Reflect(engine::Type<TimedEvent>& type);

        EventManager::Event _eventToThrow;
    };

    static void Reflect(engine::Type<TimedEventThrower>& type);

    float GetTime(int timedEventIndex) const { return _timedEvents.at(timedEventIndex).TotalTime(); }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void HandleNotifEvent(const EventManager::Event& event);

    std::vector<TimedEvent> _timedEvents;
};
