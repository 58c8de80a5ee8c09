#pragma once

#include "game/level/events/Action.h"

/// A rule that waits for several events, and that a cancel event ends for good.
class EventSetRule : public engine::Component {
public:
    static void Reflect(engine::Type<EventSetRule>& type);

    bool VerifyAllFired() const;

protected:
    void OnWake() override;
    /// The patterns that must all have matched.
    virtual const EventManager::Patterns& Awaited() const = 0;
    /// Takes note of the event, and answers whether it is one to act on once all have matched.
    virtual bool Notice(const EventManager::Event& event) = 0;

    EventManager::Patterns _triggerEvents;
    /// One for each awaited pattern.
    std::vector<bool> _eventsFired;

private:
    void HandleNotifEvent(const EventManager::Event& event);

    EventManager::Patterns _cancelEvents;
    Mission::Action _action;
    bool _cancelled = false;
};

/// Acts once, when each of its patterns has been matched by an event of its own.
class MultipleEventToAction : public EventSetRule {
protected:
    const EventManager::Patterns& Awaited() const override { return _triggerEvents; }
    bool Notice(const EventManager::Event& event) override;
};

/// Acts on every trigger event once all the prerequisite events have happened.
class EventsWithPrerequisites : public EventSetRule {
public:
    static void Reflect(engine::Type<EventsWithPrerequisites>& type);

protected:
    const EventManager::Patterns& Awaited() const override { return _prerequisiteEvents; }
    bool Notice(const EventManager::Event& event) override;

private:
    EventManager::Patterns _prerequisiteEvents;
};
