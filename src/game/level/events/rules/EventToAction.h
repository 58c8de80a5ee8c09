#pragma once

#include "game/level/events/Action.h"

/// Performs an action for each event that matches a pattern, as long as a further condition holds.
class EventRule : public engine::Component {
public:
    static void Reflect(engine::Type<EventRule>& type);

protected:
    void OnWake() override;
    /// Asked once for each matching event.
    virtual bool ShouldAct() = 0;

private:
    void HandleNotifEvent(const EventManager::Event& event);

    EventManager::Event _triggerEvent;
    Mission::Action _action;
};

/// Acts on every match. It also throws an Enable event for its object whenever it is enabled.
class EventToAction : public EventRule {
protected:
    void OnEnable() override;
    bool ShouldAct() override { return true; }
};

/// Acts only while no wanted person is in the scene or, with `_personNeeded`, only while one is.
class EventToActionIfNoWanted : public EventRule {
public:
    static void Reflect(engine::Type<EventToActionIfNoWanted>& type);

protected:
    bool ShouldAct() override;

private:
    bool _personNeeded = false;
};

/// Acts once the level has been failed often enough.
class FailBasedEvent : public EventRule {
public:
    static void Reflect(engine::Type<FailBasedEvent>& type);

protected:
    bool ShouldAct() override;

private:
    int _retriesToTrigger = 0;
};

/// Acts on the N-th match and on every later one.
class EventCountToAction : public EventRule {
public:
    static void Reflect(engine::Type<EventCountToAction>& type);

    bool VerifyAllFired() const { return currentCount >= _count; }

protected:
    bool ShouldAct() override;

private:
    int _count = 0;
    int currentCount = 0;
};
