#pragma once

#include "game/level/events/Action.h"

namespace Person {

/// Runs an action when the player has not had a line to this person's head for a while.
class Visibility : public engine::Component {
public:
    static void Reflect(engine::Type<Visibility>& type);

    bool AllRequirementsFired() const { return _requiredEvents.empty(); }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void HandleNotifEvent(const EventManager::Event& event);

    uint32_t _visibilityRayMask = 0;
    float _lostSightTime = 0;
    Mission::Action _onLostSight;
    /// Each is taken off the list when it happens.
    EventManager::Patterns _requiredEvents;

    bool _running = false;
    float _secondsOutOfSight = 0;
    /// From the action until the person is seen again.
    bool _resting = false;
};

}  // namespace Person
