#pragma once

#include "game/level/events/Action.h"
#include "game/level/events/timers/Countdown.h"

/// Performs actions when their countdowns run out. Switched off, it stops counting but still hears events.
class TimedAction : public engine::Component {
public:
    struct TimedActionElement : Countdown {
        static void Reflect(engine::Type<TimedActionElement>& type);

        /// The object that performs the action: the component's own, from its wake on.
        engine::SceneObject* Owner() const { return _owner; }
        void SetOwner(engine::SceneObject* owner) { _owner = owner; }

        Mission::Action _action;

    private:
        engine::Ref<engine::SceneObject> _owner;
    };

    static void Reflect(engine::Type<TimedAction>& type);

    float GetTime(int timedEventIndex) const { return _timedActions.at(timedEventIndex).TotalTime(); }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void HandleNotifEvent(const EventManager::Event& event);

    std::vector<TimedActionElement> _timedActions;
};
