#pragma once

#include "game/level/events/EventManager.h"

/// Counts game time from a trigger event up to a limit, and may show what is left in the HUD's first box.
class Countdown {
public:
    static void Reflect(engine::Type<Countdown>& type);

    /// Without the extra time for each target.
    float TotalTime() const { return _time; }
    void SetTotalTime(float seconds) { _time = seconds; }

    /// A second trigger goes on from the time already counted. An empty caption stands for `defaultCaption`.
    void CheckEvent(const EventManager::Event& event, const std::string& defaultCaption);
    /// Answers whether the time ran out in this frame.
    bool Update();

private:
    void Start(const std::string& defaultCaption);

    float _time = 0;
    float _perTargetExtraTime = 0;
    EventManager::Event _triggerEvent;
    EventManager::Patterns _cancelEvents;
    bool _showTimer = false;
    bool _setLevelTargetTime = false;
    /// Above 0, the box shows only for that many last seconds.
    float _remainingTimeToShow = 0;
    std::string _timerCaption;

    float _extraTime = 0;
    float _currentTime = 0;
    bool _running = false;
};
